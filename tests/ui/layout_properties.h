#pragma once
// What any fixed pixel layout must hold, whatever its figures: each control inside its parent,
// no two siblings on top of each other, every caption whole at its face, and a Tab cycle that
// visits each enabled control once. Each check returns the faults it found, one line each, so
// that a test asserts an empty list and its message names the controls.

#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace layout {

// The controls as a user sees them: the window's children, descended into where a control
// merely holds others (a group box, a panel), not into a control's own parts.
QList<QWidget*> controlsOf(QWidget* window);
// How a fault names a control: its object name, else its parent's and its caption.
QString nameOf(const QWidget* control);

// Controls named in `allowed` may reach out (where the layout itself puts them past the edge).
QStringList outsideTheirParent(QWidget* window, const QStringList& allowed = {});
// Pairs of names in `allowed` may overlap (where the layout itself lets them share pixels).
QStringList overlappingSiblings(QWidget* window,
                                const QList<QPair<QString, QString>>& allowed = {});
QStringList cutCaptions(QWidget* window);

// The controls the Tab key visits from `start` until the focus comes back to it (at most
// `most` presses), each named as nameOf() names it, a radio item by its group.
QStringList tabCycle(QWidget* start, int most = 200);
// The enabled, shown controls that take the focus by Tab, each named as tabCycle names it.
QStringList tabStops(QWidget* window);

} // namespace layout
