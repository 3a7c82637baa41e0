#pragma once
// What the section dialog asks of the window it serves: the dialog knows nothing of the
// calculator window's controls.

#include "text.h"

namespace engcalc {

// The section panel's choice as its two lists hold it: the item of the type list and the item
// of the size or shape list (-1 where nothing is chosen).
struct SectionChoice {
    int type = -1;
    int item = -1;
};

class SectionDialogHost {
public:
    // A value from the property list into the expression, before its selection.
    virtual void insertIntoExpression(const Text& value) = 0;
    // The type and the size or shape chosen now.
    virtual SectionChoice chosenSection() const = 0;
    // The section table, on the family chosen now.
    virtual void openSectionTable() = 0;
    // The beam sizing window; a host without one ignores the key.
    virtual void openBeamSizing() {}
    virtual void openColumnSizing() {}

protected:
    ~SectionDialogHost() = default;
};

} // namespace engcalc
