#include "layout_properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace layout {

namespace {

bool holdsControls(const QWidget* w) {
    // A group box and a bare panel hold controls; every other widget's children are its parts.
    const QByteArray kind = w->metaObject()->className();
    return qobject_cast<const QGroupBox*>(w) || kind == "QFrame" || kind == "QWidget";
}

void collect(QWidget* parent, QWidget* window, QList<QWidget*>& out) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(window)) {
            continue;
        }
        out << child;
        if (holdsControls(child)) {
            collect(child, window, out);
        }
    }
}

QString withoutAccessMark(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The room a control gives its caption and the caption, or an empty caption where it has none.
struct Caption {
    QRect room;
    QString text;
};

QList<Caption> captionsOf(QWidget* w) {
    QStyle* style = w->style();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return {{style->subElementRect(QStyle::SE_PushButtonContents, &o, b),
                 withoutAccessMark(b->text())}};
    }
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(r);
        o.text = r->text();
        return {{style->subElementRect(QStyle::SE_RadioButtonContents, &o, r),
                 withoutAccessMark(r->text())}};
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return {{l->contentsRect(), withoutAccessMark(l->text())}};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The caption's room ends where the frame does.
        return {{label.intersected(g->rect()), withoutAccessMark(g->title())}};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const QRect field =
            style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        // Any item may come to stand in the closed list.
        QList<Caption> items;
        for (int i = 0; i < c->count(); ++i) {
            items.append({field, c->itemText(i)});
        }
        return items;
    }
    return {};
}

} // namespace

QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> out;
    collect(window, window, out);
    return out;
}

QString nameOf(const QWidget* control) {
    if (!control->objectName().isEmpty()) {
        return control->objectName();
    }
    const QString parent = control->parentWidget() ? nameOf(control->parentWidget()) : QString();
    const QVariant text = control->property("text");
    return parent + QLatin1Char('/') +
           (text.isValid() ? text.toString()
                           : QString::fromLatin1(control->metaObject()->className()));
}

QStringList outsideTheirParent(QWidget* window, const QStringList& allowed) {
    QStringList faults;
    for (QWidget* w : controlsOf(window)) {
        const QRect parent = w->parentWidget()->rect();
        if (!parent.contains(w->geometry()) && !allowed.contains(nameOf(w))) {
            faults << QStringLiteral("%1 at %2,%3 %4x%5 reaches out of %6 (%7x%8)")
                          .arg(nameOf(w))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(nameOf(w->parentWidget()))
                          .arg(parent.width())
                          .arg(parent.height());
        }
    }
    return faults;
}

QStringList overlappingSiblings(QWidget* window, const QList<QPair<QString, QString>>& allowed) {
    QStringList faults;
    const QList<QWidget*> all = controlsOf(window);
    for (int i = 0; i < all.size(); ++i) {
        for (int j = i + 1; j < all.size(); ++j) {
            QWidget* a = all[i];
            QWidget* b = all[j];
            if (a->parentWidget() != b->parentWidget() ||
                !a->geometry().intersects(b->geometry())) {
                continue;
            }
            const QString na = nameOf(a);
            const QString nb = nameOf(b);
            if (allowed.contains({na, nb}) || allowed.contains({nb, na})) {
                continue;
            }
            const QRect common = a->geometry().intersected(b->geometry());
            faults << QStringLiteral("%1 and %2 share %3x%4 pixels at %5,%6")
                          .arg(na, nb)
                          .arg(common.width())
                          .arg(common.height())
                          .arg(common.x())
                          .arg(common.y());
        }
    }
    return faults;
}

QStringList cutCaptions(QWidget* window) {
    QStringList faults;
    for (QWidget* w : controlsOf(window)) {
        const QFontMetrics metrics(w->font());
        for (const Caption& c : captionsOf(w)) {
            if (c.text.isEmpty()) {
                continue;
            }
            const int width = metrics.horizontalAdvance(c.text);
            // The ink of the letters, not the line's spacing, must stay inside.
            const int height = metrics.tightBoundingRect(c.text).height();
            if (width > c.room.width() || height > c.room.height()) {
                faults << QStringLiteral("%1: \"%2\" needs %3x%4 pixels, has %5x%6")
                              .arg(nameOf(w), c.text)
                              .arg(width)
                              .arg(height)
                              .arg(c.room.width())
                              .arg(c.room.height());
            }
        }
    }
    return faults;
}

namespace {

QString stopName(const QWidget* w) {
    return qobject_cast<const QRadioButton*>(w) && w->parentWidget() ? nameOf(w->parentWidget())
                                                                     : nameOf(w);
}

} // namespace

QStringList tabCycle(QWidget* start, int most) {
    QStringList seen;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < most; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (i > 0 && focus == start)) {
            break;
        }
        seen << stopName(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
}

QStringList tabStops(QWidget* window) {
    QStringList stops;
    for (QWidget* w : controlsOf(window)) {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        // Of an exclusive group only the chosen item takes the focus by Tab.
        if (auto* r = qobject_cast<QRadioButton*>(w);
            r && (r->autoExclusive() || r->group()) && !r->isChecked()) {
            continue;
        }
        stops << stopName(w);
    }
    return stops;
}

} // namespace layout
