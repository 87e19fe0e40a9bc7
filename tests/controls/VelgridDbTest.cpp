// A data grid over a real SQLite query of 100,000 rows: scrolling to the end
// and back and painting read the rows fetched once, never the database again.
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <QImage>

#include <memory>

using namespace trvtest;

namespace {

class VelgridDbTest : public UiTest {};

TEST_F(VelgridDbTest, AHundredThousandRowsScrollAndPaintWithoutRerunningSql) {
  // Cleared before the connection is made, so a value set on the machine cannot change the result.
  unsetenv("TRV_USER");
  auto baza = std::make_unique<TTRVBazaDanych>(4, "test");
  baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
  baza->ExecSQLSkrypt(
      "create table Wiersze (Id integer primary key, Nazwa text collate PL);\r\n"
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000)\r\n"
      "insert into Wiersze select i, 'wiersz ' || i from n");

  TKMQuery query(nullptr);
  baza->PowiazQuery(&query);
  query.GetSQL()->SetText("select Id, Nazwa from Wiersze order by Id");
  query.Open();
  // Stops the test here on a wrong count, as the row numbers below depend on it.
  ASSERT_EQ(query.GetCount(), 100000);

  int polecenia = 0;
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  // Hooked up after Open, so the query's own select is not counted, while attaching the grid,
  // showing, scrolling and painting all are.
  polaczenie->OnOperacja = [&](const std::string&, const std::string&) { ++polecenia; };

  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 500, 300);
  auto* header = new TMHeader(form.get());
  header->SetParent(form.get());
  header->SetBounds(0, 0, 400, 20);
  // The sections carry the names of the selected fields, which is how the grid finds the field for
  // a column.
  for (const char* name : {"Id", "Nazwa"}) {
    TMSection* s = header->GetSections()->Add();
    s->SetName(name);
    s->SetSize(150);
  }
  auto* grid = new TMDataGrid(form.get());
  grid->SetParent(form.get());
  grid->SetBounds(0, 20, 400, 250);
  grid->SetHeader(header);
  grid->SetDataSet(&query);
  form->Show();
  Application->ProcessMessages();
  ASSERT_EQ(grid->GetRows(), 100000);

  grid->SetFocus();
  PressKey(grid, VK_END, {ssCtrl});
  Application->ProcessMessages();
  // Rows count from 0, so the last of 100000 is 99999, and the query's position must move with the
  // selection.
  EXPECT_EQ(grid->GetSelRow(), 99999);
  EXPECT_EQ(query.GetPosition(), 99999);
  QImage koniec = Grab(form.get());
  EXPECT_FALSE(koniec.isNull());

  PressKey(grid, VK_HOME, {ssCtrl});
  Application->ProcessMessages();
  EXPECT_EQ(grid->GetSelRow(), 0);
  EXPECT_EQ(query.GetPosition(), 0);
  // The picture is not needed, just the painting it forces back at the top.
  Grab(form.get());

  EXPECT_EQ(polecenia, 0) << "the grid ran SQL while scrolling or painting";
  // The grid goes while the query it shows still exists.
  form.reset();
}

}  // namespace
