#pragma once
// A captioned group of radio buttons, one chosen item, that tells when the user chooses one.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace engcalc {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const;
    int count() const;

signals:
    // The user chose item `index` (by mouse or keyboard; not sent by setItemIndex).
    void itemClicked(int index);

private:
    void arrangeItems();
    void resizeEvent(QResizeEvent* event) override;

    QButtonGroup* group_;
};

} // namespace engcalc
