#include "tform1.h"

// The section panel's handlers: a new family refills the size list and the working table, and
// the define/view button prepares the section data dialog. The section dialog fills them.

void TForm1::CB_typeChange() {}

void TForm1::B_defClick() {}
