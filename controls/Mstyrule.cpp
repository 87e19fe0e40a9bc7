/*
 * Settles a cell's edit style by the first branch that fits, testing for check boxes before static
 * mode; AllowEdit is only ever cleared, never set.
 */
#include "controls/Mstyrule.h"

bool MIsCheckStyle(TMEditStyle Style) { return Style == mesRightCheck || Style == mesLeftCheck; }

void MApplyEditStyleRules(TMEditStyle& EditStyle, bool& AllowEdit, bool StaticMode, bool ReadOnly) {
  if (EditStyle == mesStatic) {
    AllowEdit = false;
  } else if (MIsCheckStyle(EditStyle)) {
    if (StaticMode) AllowEdit = false;
  } else if (StaticMode) {
    EditStyle = mesStatic;
    AllowEdit = false;
  } else if (ReadOnly) {
    EditStyle = mesEdit;
    AllowEdit = false;
  }
}
