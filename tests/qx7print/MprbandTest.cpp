/*
 * Tests how a print band is read from a text template, laid out over the pages of a document and
 * filled from a data set. The template tests compare styles, columns, rows, fields or error
 * messages with what a small text states. The paging tests share Table, whose placement handler
 * switches rows and writes text while the document decides where a record goes. They then read
 * back the page images or the recorded placements, so a handler has to be set before records are
 * added.
 */
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7print/Mprdoc.h"
#include "qx7print/Mprproj.h"
#include "tests/support/PoleNaPasmie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DbFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The raw string keeps the backslashes, so the parser itself has to turn \" into a quote and \n
// into a line break. Text after # is a comment, also behind a band's name.
const char* kTemplate = R"(# sample
band Naglowek
  style SDuzy font="Arial" size=12 bold color=0,0,128
  style SMaly size=8 italic textbold textcondensed
  column CLewa width=1000 textwidth=60
  column CPrawa width=950 textwidth=70 inactive
  row RTytul height=60 textheight=2
  row RData height=40 inactive
  field Tytul cols=CLewa:CPrawa rows=RTytul style=SDuzy align=center valign=bottom text="Ala \"ma\"\nkota" details
  field Data cols=CPrawa rows=RTytul:RData style=SMaly align=right autobreak adjustrows frame=1,2,3,4 textframe=0,1,0,1 color=224,224,224
end

band Stopka   # second band
  column C width=1950
  row R height=30
  field NrStrony cols=C rows=R details
end
)";

class MprbandTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
  }
};

// Names are found without regard to case: the band is asked for as naglowek and the style as
// SDUZY, while the template writes Naglowek and SDuzy.
TEST_F(MprbandTest, TemplateGivesBandsWithEverythingItStates) {
  WriteFile(tmp.File("t.q7p"), kTemplate);
  TMPrintProject project;
  project.SetPath(tmp.File("t.q7p"));
  TMPrintBand band;
  ASSERT_TRUE(project.ReadBand(&band, "naglowek", true));

  ASSERT_EQ(band.GetStyles()->GetCount(), 2);
  const TMPrintStyle* duzy = band.FindStyle("SDUZY");
  ASSERT_NE(duzy, nullptr);
  EXPECT_EQ(duzy->FontName, "Arial");
  EXPECT_EQ(duzy->FontSize, 12);
  EXPECT_TRUE(duzy->Bold);
  EXPECT_EQ(duzy->Color, RGB(0, 0, 128));
  const TMPrintStyle* maly = band.FindStyle("SMaly");
  // The attributes for text mode stand apart from the graphic ones: textbold sets TextBold and
  // leaves Bold false.
  EXPECT_TRUE(maly->Italic && maly->TextBold && maly->TextCondensed && !maly->Bold);

  ASSERT_EQ(band.GetColumns()->GetCount(), 2);
  EXPECT_EQ(band.FindColumn("CLewa")->GetWidth(), 1000);
  EXPECT_EQ(band.FindColumn("CLewa")->GetTextWidth(), 60);
  EXPECT_FALSE(band.FindColumn("CPrawa")->GetActive());
  // An inactive column does not count towards the width: CLewa gives 1000 and the 950 of CPrawa is
  // left out. CPrawa can still be found and still serves as a field's right edge.
  EXPECT_EQ(band.GetWidth(), 1000);
  EXPECT_EQ(band.FindRow("RTytul")->GetHeight(), 60);
  EXPECT_EQ(band.FindRow("RTytul")->GetTextHeight(), 2);
  EXPECT_FALSE(band.FindRow("RData")->GetActive());

  const TMPrintField* tytul = band.FieldByName("Tytul");
  // A colon joins the first and the last column or row of a field. A single name stands for both
  // edges, so rows=RTytul gives the same row as top and as bottom.
  EXPECT_EQ(tytul->GetLeft(), band.FindColumn("CLewa"));
  EXPECT_EQ(tytul->GetRight(), band.FindColumn("CPrawa"));
  EXPECT_EQ(tytul->GetTop(), band.FindRow("RTytul"));
  EXPECT_EQ(tytul->GetBottom(), band.FindRow("RTytul"));
  // The pointers are compared, so the field has to refer to the band's own style object and not to
  // an equal copy.
  EXPECT_EQ(tytul->GetStyle(), duzy);
  EXPECT_EQ(tytul->GetLines()->GetCount(), 2);
  EXPECT_EQ(tytul->GetLines()->Get(0), "Ala \"ma\"");
  EXPECT_EQ(tytul->GetAlignmentH(), mpaCenter);
  // One constant serves both directions: mpaRightBottom means bottom here and right for the field
  // Data.
  EXPECT_EQ(tytul->GetAlignmentV(), mpaRightBottom);
  EXPECT_TRUE(tytul->GetStoreDetails());
  EXPECT_FALSE(tytul->GetAutoBreak());

  const TMPrintField* data = band.FieldByName("Data");
  EXPECT_EQ(data->GetBottom(), band.FindRow("RData"));
  EXPECT_EQ(data->GetAlignmentH(), mpaRightBottom);
  EXPECT_TRUE(data->GetAutoBreak() && data->GetAdjustRows() && !data->GetStoreDetails());
  // The four numbers run left, top, right, bottom. With 1,2,3,4 the left side gets 1 and the
  // bottom 4; with 0,1,0,1 the second number gives the top its 1.
  EXPECT_EQ(data->GetFrame().Width[mfsLeft], 1);
  EXPECT_EQ(data->GetFrame().Width[mfsBottom], 4);
  EXPECT_EQ(data->GetTextFrame().Width[mfsTop], 1);
  EXPECT_EQ(data->GetColor(), RGB(224, 224, 224));
  // FindField answers null for an unknown name, while FieldByName throws. The tests use
  // FieldByName where the field has to exist, and so need no null check.
  EXPECT_EQ(band.FindField("Brak"), nullptr);
  EXPECT_THROW(band.FieldByName("Brak"), EMPrintError);

  // A second band of the same file; a missing one raises or answers false.
  TMPrintBand stopka;
  ASSERT_TRUE(project.ReadBand(&stopka, "Stopka", true));
  EXPECT_NE(stopka.FindField("NrStrony"), nullptr);
  // Tytul is the name of a field, so no band matches it. A read that fails must leave the band as
  // it was, which is why NrStrony is looked for again afterwards.
  EXPECT_FALSE(project.ReadBand(&stopka, "Tytul", false));
  EXPECT_NE(stopka.FindField("NrStrony"), nullptr);
  EXPECT_THROW(project.ReadBand(&stopka, "Tytul", true), EMPrintError);
}

// Lines count from 1, so height=x on the third line gives "wiersz 3". A band without its end is
// reported by name instead of by line. Names repeat even when their case differs: column c clashes
// with column C, and band a with band A.
TEST_F(MprbandTest, FaultyTemplatesNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } przypadki[] = {
      {"band A\n  column C width=10\n  row R height=x\nend\n", "wiersz 3: zła wartość height=x"},
      {"band A\n  kolumna C\nend\n", "wiersz 2: nieznane słowo kolumna"},
      {"column C width=10\n", "wiersz 1: column poza pasmem"},
      {"band A\n  column C width=10\n  row R height=10\n  field F cols=C rows=R style=S\nend\n",
       "wiersz 4: nieznany styl S"},
      {"band A\n  column C\n  row R\n  field F cols=C:D rows=R\nend\n", "wiersz 4: nieznane cols=C:D"},
      {"band A\n  column C\n  row R\n  field F rows=R\nend\n", "wiersz 4: pole F bez cols albo rows"},
      {"band A\n  column C\n  column c\nend\n", "wiersz 3: powtórzona nazwa c"},
      {"band A\n  row R height=10 wide\nend\n", "wiersz 2: nieznany atrybut wide"},
      {"band A\n  column C\n  row R\n  field F cols=C rows=R text=\"abc\nend\n", "wiersz 4: niezamknięty cudzysłów"},
      {"band A\n  column C\n", "brak end pasma A"},
      {"band A\nend\nband a\nend\n", "wiersz 3: powtórzone pasmo a"},
      {"band A\n  column C\n  row R\n  field F cols=C rows=R frame=1,2\nend\n", "wiersz 4: zła wartość frame=1,2"},
  };
  for (const auto& p : przypadki) {
    try {
      // Reaching the statement after this call means that the faulty text was accepted.
      // ADD_FAILURE does not leave the loop, so one run shows all the cases that fail.
      TMPrintProject::Parse(p.text, "x.q7p");
      ADD_FAILURE() << "no error for " << p.text;
    } catch (const EMPrintError& e) {
      EXPECT_NE(std::string(e.what()).find("x.q7p"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(p.message), std::string::npos) << e.what();
    }
  }
  TMPrintProject project;
  project.SetPath(tmp.File("brak.q7p"));
  TMPrintBand band;
  // The false argument covers a band that is not in the file, not a file that cannot be read: no
  // brak.q7p was written, and the call has to throw all the same.
  EXPECT_THROW(project.ReadBand(&band, "A", false), EMPrintError);
  // A database the program has open is no template, whatever its name.
  WriteFile(tmp.File("trv.q7p"), kTemplate);
  // The file holds a correct template, the same one that the first test reads, so the refusal can
  // come from this registration alone.
  RegisterDatabaseFile(tmp.File("trv.q7p"));
  TMPrintProject baza;
  baza.SetPath(tmp.File("trv.q7p"));
  try {
    baza.ReadBand(&band, "Naglowek", false);
    ADD_FAILURE() << "read";
  } catch (const EMPrintError& e) {
    EXPECT_NE(std::string(e.what()).find("To jest plik bazy danych programu"), std::string::npos) << e.what();
  }
  UnregisterDatabaseFile(tmp.File("trv.q7p"));
}

TEST_F(MprbandTest, ColumnWidthsAreStoredRestoredAndFitted) {
  TMPrintBand band;
  auto* a = band.GetColumns()->Add();
  auto* b = band.GetColumns()->Add();
  auto* c = band.GetColumns()->Add();
  // Insertion keeps the order the caller asks for.
  auto* between = band.GetColumns()->Add(1);
  a->SetWidth(100);
  b->SetWidth(300);
  c->SetWidth(600);
  between->SetWidth(50);
  // Once inactive, this column stays out of the sum, 100 + 300 + 600 = 1000, and keeps its 50 when
  // the others are scaled.
  between->SetActive(false);
  EXPECT_EQ(between->GetIndex(), 1);
  EXPECT_EQ(band.GetWidth(), 1000);
  // The widths have to be stored before the first adjustment, because they are what
  // RestoreDefaultColumnWidths brings back after both changes.
  band.StoreDefaultColumnWidths();
  // Active columns keep their proportions: 1950 / 1000 is 1.95, so 100, 300 and 600 become 195,
  // 585 and 1170.
  band.AdjustColumnsToNewWidth(1950);
  EXPECT_EQ(a->GetWidth(), 195);
  EXPECT_EQ(b->GetWidth(), 585);
  EXPECT_EQ(c->GetWidth(), 1170);
  EXPECT_EQ(between->GetWidth(), 50);
  EXPECT_EQ(band.GetWidth(), 1950);
  // The exact shares are 99.9, 299.7 and 599.4. Cutting off the fractions would give 997, so the
  // rounding has to make the columns add up to 999.
  band.AdjustColumnsToNewWidth(999);
  EXPECT_EQ(band.GetWidth(), 999);
  band.RestoreDefaultColumnWidths();
  EXPECT_EQ(a->GetWidth(), 100);
  EXPECT_EQ(c->GetWidth(), 600);
}

// A table band: a head row on the first record of a page, a record row, a
// closing row at the end of a page.
struct Table {
  // The row and field pointers below refer to items of this band, and the handler set in the
  // constructor captures this. A Table therefore has to stay where it was built and must not be
  // copied.
  TMPrintBand band;
  TMPrintRow* head;
  TMPrintRow* line;
  TMPrintRow* close;
  TMPrintField* text;
  // One entry is added for each call of the handler. A record may be placed more than once, so do
  // not take the size of this list for the number of records.
  std::vector<TMPrintPlacement> placed;
  Table(int lineHeight) {
    auto* c = band.GetColumns()->Add();
    c->SetWidth(1950);
    head = band.GetRows()->Add();
    head->SetName("Head");
    head->SetHeight(90);
    line = band.GetRows()->Add();
    line->SetName("Line");
    line->SetHeight(lineHeight);
    close = band.GetRows()->Add();
    close->SetName("Close");
    close->SetHeight(10);
    auto* s = band.GetStyles()->Add();
    s->Name = "S";
    text = band.GetFields()->Add();
    text->SetName("Text");
    text->SetBounds(c, line, c, line);
    text->SetStyle(s);
    text->SetStoreDetails(true);
    // The rows switched here change the height that the document has to fit: the head adds 90 and
    // the closing row 10. The handler sets every state anew on each call, so placing a record
    // again leaves nothing behind.
    band.OnPlacement = [this](TMPrintBand*, const TMPrintPlacement& p) {
      placed.push_back(p);
      head->SetActive(p.PageRecord == 0);
      close->SetActive(p.EndOfPage);
      text->SetText("wiersz " + std::to_string(p.Record));
    };
  }
};

TEST_F(MprbandTest, RecordsFillPagesAndEveryPageEndsWithItsClosingRows) {
  Table t(100);
  TMPrintBand footer;
  auto* nr = PoleNaCalymPasmie(footer, 1950, 50);
  nr->SetName("Nr");
  nr->SetStoreDetails(true);
  // The total number of pages is not known while pages are being built, so the footer first gets
  // "?". CountAndModifyRecords later runs this handler, which writes the final text, such as
  // "2/3".
  footer.OnModification = [](TMPrintBand* b, TMPrintPage* page) {
    b->FieldByName("Nr")->SetText(std::to_string(page->GetPageIndex() + 1) + "/" +
                                  std::to_string(page->GetDocument()->GetPageCount()));
  };

  TMPrintDocument doc;  // A4: 2770 units of height
  int built = 0;
  doc.AddRecordsInOneColumnEx(&t.band, 60, [&](TMPrintPage* page) {
    ++built;
    EXPECT_EQ(page->GetPageIndex(), built - 1);
    footer.FieldByName("Nr")->SetText("?");
    page->AddFooterBandImage(&footer);
  });
  // 2770 - 50 of footer: the first record with its head takes 190 (+10 to
  // close), the next ones 100 (110 to close): 26 records fit a page.
  ASSERT_EQ(doc.GetPageCount(), 3);
  EXPECT_EQ(built, 3);
  EXPECT_EQ(doc.GetRecordCount(), 60);
  int record = 0;
  for (int p = 0; p < doc.GetPageCount(); ++p) {
    TMPrintPage* page = doc.GetPage(p);
    // The footer is the last image of the page and is not a record, hence the 1 taken off. In
    // numbers, 190 + 25 * 100 + 10 = 2700 fits into 2720, and a 27th record would need 2800.
    const int records = page->GetImageCount() - 1;
    EXPECT_EQ(records, p < 2 ? 26 : 8) << p;
    EXPECT_LE(page->GetBodyHeight() + page->GetFooterHeight(), doc.GetHeight());
    for (int k = 0; k < records; ++k, ++record) {
      TMPrintBandImage* img = page->GetImage(k);
      // Restore puts the state kept in the image back into the shared band, so the checks below
      // read the band's own rows and field. The text comes back because the field has StoreDetails
      // set.
      img->Restore();
      EXPECT_EQ(t.text->GetLines()->GetText(), "wiersz " + std::to_string(record) + "\r\n");
      EXPECT_EQ(t.head->GetActive(), k == 0) << p << " " << k;
      EXPECT_EQ(t.close->GetActive(), k == records - 1) << p << " " << k;
      EXPECT_EQ(img->GetHeight(), 100 + (k == 0 ? 90 : 0) + (k == records - 1 ? 10 : 0));
    }
  }
  EXPECT_EQ(record, 60);
  // Every placement counts the records of the page from 0.
  for (const auto& pl : t.placed) EXPECT_EQ(pl.RecordCount, 60);

  EXPECT_EQ(doc.CountAndModifyRecords(&footer), 60);
  for (int p = 0; p < 3; ++p) {
    TMPrintPage* page = doc.GetPage(p);
    page->GetImage(page->GetImageCount() - 1)->Restore();
    EXPECT_EQ(Trim(footer.FieldByName("Nr")->GetLines()->GetText()), std::to_string(p + 1) + "/3");
  }
}

TEST_F(MprbandTest, OneRecordStillMakesAPageAndAdjustedRowsGrow) {
  Table t(42);
  t.text->GetStyle()->FontSize = 8;
  t.text->SetAutoBreak(true);
  t.text->SetAdjustRows(true);
  // This replaces the handler from Table, so nothing is added to placed here.
  t.band.OnPlacement = [&](TMPrintBand*, const TMPrintPlacement& p) {
    t.head->SetActive(p.PageRecord == 0);
    t.close->SetActive(p.EndOfPage);
    std::string words;
    for (int i = 0; i < 120; ++i) words += "słowo ";
    t.text->SetText(p.Record == 0 ? words : "krótko");
  };
  TMPrintDocument doc;
  doc.AddRecordsInOneColumnEx(&t.band, 2, nullptr);
  ASSERT_EQ(doc.GetPageCount(), 1);
  // The long text breaks into several lines and its row grows; the short one keeps 42.
  EXPECT_GT(doc.GetPage(0)->GetImage(0)->GetHeight(), 90 + 42 + 3 * 30);
  // The growth belongs to the first record alone: the row is back at 42 for the second one, and
  // the closing row adds 10.
  EXPECT_EQ(doc.GetPage(0)->GetImage(1)->GetHeight(), 42 + 10);

  TMPrintDocument empty;
  empty.AddRecordsInOneColumnEx(&t.band, 0, nullptr);
  EXPECT_EQ(empty.GetPageCount(), 1);
  EXPECT_EQ(empty.GetRecordCount(), 0);
}

TEST_F(MprbandTest, EveryRunCountsItsOwnRecordsOnAPageAndCarriesItsKey) {
  Table t(100);
  TMPrintDocument doc;
  // 27 records of 100 fill most of page 1 (the head takes 90 once per run).
  doc.AddRecordsInOneColumnEx(&t.band, 20, nullptr, "A");
  doc.AddRecordsInOneColumnEx(&t.band, 3, nullptr, "B");
  doc.AddRecordsInOneColumnEx(&t.band, 10, nullptr, "C");
  ASSERT_EQ(doc.GetPageCount(), 2);
  // The last placement of every record tells where it stayed.
  std::map<std::pair<std::string, int>, TMPrintPlacement> ostatnie;
  // Record numbers start from 0 in every run, so the key has to be part of the map's index.
  // Assigning over an earlier entry keeps the last placement.
  for (const auto& p : t.placed) ostatnie[{p.Key, p.Record}] = p;
  // The extra parentheses keep the macro from taking the comma inside the braces for the end of
  // its argument.
  EXPECT_EQ((ostatnie[{"A", 0}].PageRecord), 0);
  EXPECT_EQ((ostatnie[{"A", 19}].PageRecord), 19);
  EXPECT_EQ((ostatnie[{"B", 0}].PageRecord), 0) << "a new run starts its count on the page";
  EXPECT_EQ((ostatnie[{"B", 2}].PageRecord), 2);
  EXPECT_EQ((ostatnie[{"C", 0}].PageRecord), 0);
  // A takes 90 + 2000, B 390 and the first record of C 190, together 2670 of 2770. Another 100
  // does not fit, so C goes over to page 2 after its first record. The value -1 would mean that no
  // record of C got there.
  int naNowej = -1;
  for (int r = 0; r < 10; ++r)
    if (ostatnie[{"C", r}].Page->GetPageIndex() == 1 && naNowej < 0) naNowej = r;
  ASSERT_GT(naNowej, 0);
  EXPECT_EQ((ostatnie[{"C", naNowej}].PageRecord), 0) << "the run goes on at the top of page 2";
  EXPECT_EQ(doc.GetRecordCount(), 33);
}

TEST_F(MprbandTest, BoundFieldsTakeTheCurrentRowsTextsAndAFieldMeasuresItsText) {
  TMDataSet ds;
  ds.GetFields()->Add("NrDok", mftString);
  TMField* kwota = ds.GetFields()->Add("Kwota", mftExtended);
  kwota->OnGetText = [](TMField* f, AnsiString& t, bool) { t = std::to_string(static_cast<int>(f->GetAsFloat())) + " zł"; };
  ds.Open();
  for (int i = 1; i <= 2; ++i) {
    ds.Append();
    ds.FieldByName("NrDok")->SetAsString("FV/" + std::to_string(i));
    kwota->SetAsFloat(100.0 * i);
  }
  Table t(40);
  auto* c = t.band.GetColumns()->GetItems(0);
  for (const char* n : {"NrDok", "Kwota", "Inne"}) {
    TMPrintField* f = t.band.GetFields()->Add();
    f->SetName(n);
    f->SetBounds(c, t.line, c, t.line);
    f->SetStyle(t.text->GetStyle());
    f->SetText("stałe");
  }
  // NrDok and Kwota have fields of the same name in the data set; Inne and the field Text from
  // Table have none, so the count is 2.
  EXPECT_EQ(t.band.BindFieldsByName(&ds), 2);
  ds.SetPosition(1);
  // Binding alone does not fix the texts. They are taken here from the current row, so the
  // position has to be set first; it counts from 0, and 1 is the row with FV/2.
  t.band.PrepareBoundFields();
  EXPECT_EQ(t.band.FieldByName("NrDok")->GetLines()->Get(0), "FV/2");
  EXPECT_EQ(t.band.FieldByName("Kwota")->GetLines()->Get(0), "200 zł") << "the display text";
  EXPECT_EQ(t.band.FieldByName("Inne")->GetLines()->Get(0), "stałe") << "an unbound field keeps its text";

  // A long text broken to the column's width needs several lines.
  TMPrintField* f = t.band.FieldByName("Inne");
  int w1 = 0, h1 = 0, w3 = 0, h3 = 0;
  f->SetText("krótko");
  f->ComputeRequiredSpace(w1, h1);
  f->SetAutoBreak(true);
  // The break follows the column's width, so the column is narrowed before the text is measured.
  c->SetWidth(300);
  f->SetText("Spółdzielnia Mleczarska „Żuławy” w Nowym Dworze Gdańskim");
  f->ComputeRequiredSpace(w3, h3);
  EXPECT_GT(w1, 2 * MPrintPaddingH);
  EXPECT_LE(w3, 300);
  // h1 is one line with padding above and below. Without the padding it is the height of a bare
  // line, and the long text has to take at least three of those.
  EXPECT_GE(h3, 3 * (h1 - 2 * MPrintPaddingV));
}

}  // namespace
