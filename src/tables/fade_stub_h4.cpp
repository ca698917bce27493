// TEMP: stands in for the fade table until its unit is merged; delete then.
#include "tables/fade.h"

void CFade::UpdateTable(const CPalette& /*palObj*/) {}
