#include "radio_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <QResizeEvent>

namespace engcalc {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
    setItemIndex(0);
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (auto* button = group_->button(index)) {
        button->setChecked(true);
    }
}

QRadioButton* RadioGroup::item(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

int RadioGroup::count() const {
    return static_cast<int>(group_->buttons().size());
}

// The items share the height below the caption equally, one column, indented from the frame.
void RadioGroup::arrangeItems() {
    const int n = count();
    if (n == 0) {
        return;
    }
    const int captionHeight = QFontMetrics(font()).height();
    const int itemHeight = std::max(1, (height() - captionHeight - 5) / n);
    const int top = captionHeight + 1 + (height() - captionHeight - 5 - itemHeight * n) / 2;
    for (int i = 0; i < n; ++i) {
        item(i)->setGeometry(8, top + i * itemHeight, width() - 12, itemHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

} // namespace engcalc
