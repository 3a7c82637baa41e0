#pragma once
// A formula template found by its name as the formula list shows it (the part before "："), so
// that a case says which formula it means rather than where that formula sits in the lists.

#include <string_view>

#include "codec.h"
#include "formula_form.h"

namespace engcalc {

// The template called `utf8Name`, or nullptr when no template has that name.
inline const FormulaTemplate* findFormulaNamed(std::string_view utf8Name) {
    for (const FormulaTemplate& t : FormulaTemplates()) {
        if (toUtf8(t.name) == utf8Name) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace engcalc
