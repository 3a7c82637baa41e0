#pragma once

#include <xcb/xcb.h>

namespace engcalc {

// The X server's number for the atom `name`, XCB_ATOM_NONE where it has none.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

} // namespace engcalc
