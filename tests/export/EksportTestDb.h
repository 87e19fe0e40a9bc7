#pragma once
// The export's fixture: a database from schema/, the context object on it
// and native SQL for setting rows up.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>

namespace trvtest {

class EksportTest : public WykazyDbTest {
protected:
  void Ustaw(int numer, const std::string& wartosc) { wykazy->GetParam(numer, true)->SetValue(wartosc); }
};

}  // namespace trvtest
