/*
 * Exercises sections, headers, leaders and the slaves linked to them, without a form except in the
 * last test. Sections are added through a header's or leader's collection, and setters on them
 * send notices to linked slaves and redraw calls to the owner. TestHeader and RecordingLink store
 * those calls in vectors, so the tests clear them right before the step they check. A header can
 * itself be a slave of another header; it then copies the other's sections and sends resizes and
 * scrolling back to it. Refused operations arrive as EMCtrlsError, which ErrorCode turns into a
 * number and a text.
 */
#include "controls/Msection.h"

#include "controls/Mctrlerr.h"
#include "tests/support/FormularzTest.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/ExtCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The smallest concrete header: its extent is its width.
class TestHeader : public TMCustomHeader {
public:
  // The bounds are set first, so the extent is already the wanted width when AfterConstruction
  // runs.
  explicit TestHeader(int width = 300) : TMCustomHeader(nullptr) {
    SetBounds(0, 0, width, 20);
    AfterConstruction();
  }
  // BeforeDestruction is called here and not in a base destructor, because in this body virtual
  // calls still reach the overrides above and below and redraws still exists.
  ~TestHeader() override { BeforeDestruction(); }
  int GetBeginPos() const override { return 0; }
  int GetFullSize() const override { return GetWidth(); }
  // Stores the index as it comes; the tests below expect -1 when the whole header is to be redrawn
  // and not one section.
  void RedrawSection(int Index) override { redraws.push_back(Index); }
  // Stands in for a divider drag by calling the resize step directly, with no mouse involved.
  void Resize(int index, int size) { DoSectionResize(index, size); }
  bool ChainedMasterDiffersFrom(TMMaster& m) const { return ChainedMasterDiffers(&m); }
  std::vector<int> redraws;
};

// The vertical twin of TestHeader: its extent is the height, so the section sizes run downwards.
// It records no redraws.
class TestLeader : public TMCustomLeader {
public:
  explicit TestLeader(int height = 300) : TMCustomLeader(nullptr) {
    SetBounds(0, 0, 20, height);
    AfterConstruction();
  }
  ~TestLeader() override { BeforeDestruction(); }
  int GetBeginPos() const override { return 0; }
  int GetFullSize() const override { return GetHeight(); }
  void RedrawSection(int) override {}
};

// One recorded notification. The defaulted comparison covers both members, so comparing two
// vectors of these checks kind, index, order and number of notices at once.
struct Notice {
  TMSlaveNotification what;
  int index;
  bool operator==(const Notice&) const = default;
};

// A link that records what its header tells it.
struct RecordingLink {
  RecordingLink() : link(std::make_unique<TMSlave>(nullptr, nullptr)) {
    // The handler keeps the address of this object, so a RecordingLink has to stay where it was
    // built; a moved one would still write into the old vector.
    link->OnNotify = [this](TMSlave*, TMSlaveNotification w, int i) { notices.push_back({w, i}); };
  }
  std::unique_ptr<TMSlave> link;
  std::vector<Notice> notices;
};

// Returns the code of the EMCtrlsError thrown by f, or 0 when f returns normally. text is written
// only when such an error is caught, and an exception of another type passes through to the test.
int ErrorCode(const std::function<void()>& f, std::string* text = nullptr) {
  try {
    f();
  } catch (const EMCtrlsError& e) {
    if (text) *text = e.Text;
    return e.Code;
  }
  return 0;
}

// Naming comes before sizing, and the first name also becomes the title. The size goes through
// SetSize and so is subject to the section's limits. The collection keeps the section; callers do
// not delete the returned pointer.
TMSection* AddSection(TMMaster& m, const std::string& name, int size = 50) {
  TMSection* s = m.GetSections()->Add();
  s->SetName(name);
  s->SetSize(size);
  return s;
}

TEST(MsectionTest, NewSectionHasTheDefaults) {
  TestHeader h;
  TMSection* s = h.GetSections()->Add();
  EXPECT_EQ(s->GetName(), "");
  EXPECT_EQ(s->GetTitle(), "");
  EXPECT_EQ(s->GetSize(), 50);
  EXPECT_EQ(s->GetMinSize(), 0);
  EXPECT_EQ(s->GetMaxSize(), 10000);
  EXPECT_TRUE(s->GetActive());
  EXPECT_TRUE(s->GetAllowClick());
  EXPECT_FALSE(s->GetOwnerDraw());
  EXPECT_EQ(s->GetFirstImageIndex(), -1);
  EXPECT_EQ(s->GetSecondImageIndex(), -1);
  EXPECT_EQ(s->GetAlignment(), maLeftTop);
  EXPECT_EQ(s->GetTitleAlignment(), maLeftTop);
  EXPECT_EQ(s->Param, 0);
  EXPECT_EQ(s->GetMaster(), &h);
}

// Names are trimmed, may hold letters, digits and underscores, may not begin with a digit, and are
// unique without regard to case. The codes 511, 512 and 513 tell these refusals apart, in that
// order.
TEST(MsectionTest, NameRules) {
  TestHeader h;
  TMSection* a = AddSection(h, "  Kwota ");
  EXPECT_EQ(a->GetName(), "Kwota");
  EXPECT_EQ(a->GetTitle(), "Kwota");  // a new section's title follows its first name
  TMSection* b = h.GetSections()->Add();

  struct Case {
    const char* name;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"Nr-dok", 511, "Nr-dok"},
      {" Zażółć ", 511, "Zażółć"},  // SetName passes the trimmed name on
      {"1Kol", 512, "1Kol"},
      {" kwota  ", 513, " kwota  "},  // the duplicate is reported exactly as passed
      {"KWOTA", 513, "KWOTA"},
  };
  // The cases share the section b. This works because a refused name changes nothing, so b is
  // still unnamed when the next case starts.
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(ErrorCode([&] { b->SetName(c.name); }, &text), c.code) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(b->GetName(), "") << "a refused name leaves the section unchanged";
  }
  // The check needs no section and trims first: in " 9a" the blank is dropped and the digit 9 is
  // then the first character, hence 512. An underscore in front of the digit makes the same name
  // valid.
  EXPECT_EQ(ErrorCode([] { TMSection::ValidateName(" 9a"); }), 512);
  EXPECT_EQ(TMSection::ValidateName(" _9a "), "_9a");

  // A case-only rename of the section that bears the name is accepted.
  a->SetName("KWOTA");
  EXPECT_EQ(a->GetName(), "KWOTA");
  // The title was still equal to the old name, so it goes along with the rename.
  EXPECT_EQ(a->GetTitle(), "KWOTA");
  EXPECT_TRUE(a->HasName(" kwota "));
  EXPECT_FALSE(a->HasName(""));

  // Any number of sections may go without a name.
  h.GetSections()->Add()->SetName("   ");
  EXPECT_EQ(h.GetSections()->GetCount(), 3);
  // Two unnamed sections exist at this point, yet an empty name finds neither of them. FindSection
  // reports a miss with a null pointer, while SectionByName throws 516 with the name asked for.
  EXPECT_EQ(h.FindSection(""), nullptr);
  EXPECT_EQ(h.FindSection("kwota"), a);
  EXPECT_EQ(h.FindSection("Brak"), nullptr);
  std::string text;
  EXPECT_EQ(ErrorCode([&] { h.SectionByName("Brak"); }, &text), 516);
  EXPECT_EQ(text, "Brak");
}

// The derived name drops characters a name may not hold ("Nr dok." gives Nrdok), puts an
// underscore before a leading digit and replaces Polish letters with plain ones. "NR DOK" would
// give NRDOK, which clashes with Nrdok when case is ignored, so that section stays unnamed.
TEST(MsectionTest, TitleGivesAnUnnamedSectionItsName) {
  TestHeader h;
  TMSection* s1 = h.GetSections()->Add();
  s1->SetTitle("Nr dok.");
  EXPECT_EQ(s1->GetName(), "Nrdok");
  TMSection* s2 = h.GetSections()->Add();
  s2->SetTitle("1 kolumna");
  EXPECT_EQ(s2->GetName(), "_1kolumna");
  TMSection* s3 = h.GetSections()->Add();
  s3->SetTitle("Wartość brutto");
  EXPECT_EQ(s3->GetName(), "Wartoscbrutto");
  TMSection* s4 = h.GetSections()->Add();
  EXPECT_NO_THROW(s4->SetTitle("NR DOK"));  // derived name taken: no error, no name
  EXPECT_EQ(s4->GetTitle(), "NR DOK");
  EXPECT_EQ(s4->GetName(), "");
  // A named section keeps its name when its title changes.
  s1->SetTitle("Numer");
  EXPECT_EQ(s1->GetName(), "Nrdok");
}

TEST(MsectionTest, RenamingCarriesATitleThatEqualsTheName) {
  TestHeader h;
  TMSection* s = AddSection(h, "Data");
  // The title differs from the name "Data" in case and has a trailing blank, but still counts as
  // equal, so the rename to Termin replaces it. The longer title set afterwards is not equal to
  // the name and survives the next rename.
  s->SetTitle("DATA ");
  s->SetName("Termin");
  EXPECT_EQ(s->GetTitle(), "Termin");
  s->SetTitle("Termin płatności");
  s->SetName("TerminPlat");
  EXPECT_EQ(s->GetTitle(), "Termin płatności");
}

// MinSize <= Size <= MaxSize must hold after any setter, and the limits themselves stay within 0
// and 10000. A value out of range is cut to the nearest allowed one and raises no error.
TEST(MsectionTest, SizeLimits) {
  struct Case {
    int min, max, size;  // start: SetMaxSize, SetMinSize, SetSize in this order
    char op;
    int value;
    int wantMin, wantMax, wantSize;
  };
  const Case cases[] = {
      {0, 10000, 50, 'X', 20000, 0, 10000, 50},
      {0, 10000, 50, 'N', -5, 0, 10000, 50},
      {0, 100, 50, 'N', 150, 100, 100, 100},  // MinSize above MaxSize stops at it and raises Size
      {10, 10000, 50, 'S', 5, 10, 10000, 10},
      {0, 10000, 50, 'S', 12000, 0, 10000, 10000},
      {0, 10000, 300, 'X', 200, 0, 200, 200},
      {40, 10000, 50, 'X', 20, 40, 40, 40},  // MaxSize below MinSize stops at it
  };
  for (const auto& c : cases) {
    TestHeader h;
    TMSection* s = h.GetSections()->Add();
    s->SetMaxSize(c.max);
    s->SetMinSize(c.min);
    // The size comes last so that it is measured against the row's own limits. In the row starting
    // at 300, for example, lowering MaxSize to 200 then pulls the size from 300 to 200.
    s->SetSize(c.size);
    if (c.op == 'X') s->SetMaxSize(c.value);
    if (c.op == 'N') s->SetMinSize(c.value);
    if (c.op == 'S') s->SetSize(c.value);
    EXPECT_EQ(s->GetMinSize(), c.wantMin) << c.op << c.value;
    EXPECT_EQ(s->GetMaxSize(), c.wantMax) << c.op << c.value;
    EXPECT_EQ(s->GetSize(), c.wantSize) << c.op << c.value;
  }
}

// While floating titles are off, setting the alignment also sets the title's; while they are on,
// the two are independent. Switching them off makes each title take its section's alignment again:
// s goes from maCenter to maRightBottom and t from maCenter to maLeftTop.
TEST(MsectionTest, FloatingTitlesDecidesWhetherAlignmentsMoveTogether) {
  TestHeader h;
  TMSection* s = h.GetSections()->Add();
  s->SetAlignment(maCenter);
  EXPECT_EQ(s->GetTitleAlignment(), maCenter);
  h.SetFloatingTitles(true);
  s->SetAlignment(maRightBottom);
  EXPECT_EQ(s->GetTitleAlignment(), maCenter);
  TMSection* t = h.GetSections()->Add();
  t->SetTitleAlignment(maCenter);
  EXPECT_EQ(t->GetAlignment(), maLeftTop);
  // Drops the redraws caused by the setters above, so that the vector compared below holds only
  // what the switch itself causes.
  h.redraws.clear();
  h.SetFloatingTitles(false);
  EXPECT_EQ(s->GetTitleAlignment(), maRightBottom);
  EXPECT_EQ(t->GetTitleAlignment(), maLeftTop);
  EXPECT_EQ(h.redraws, std::vector<int>{-1}) << "one change for the whole switch";
}

// With B inactive, the active indexes 0 and 1 stand for the sections 0 and 2. The lookups between
// the two numberings answer -1 for an inactive section or an index out of range, whereas fetching
// a section object throws 515.
TEST(MsectionTest, ActiveSections) {
  TestHeader h;
  AddSection(h, "A");
  AddSection(h, "B")->SetActive(false);
  AddSection(h, "C");
  EXPECT_EQ(h.GetActiveSectionCount(), 2);
  EXPECT_EQ(h.GetActiveSectionIndexes(0), 0);
  EXPECT_EQ(h.GetActiveSectionIndexes(1), 2);
  EXPECT_EQ(h.GetActiveSectionIndexes(2), -1);
  EXPECT_EQ(h.GetActiveIndexOfSection(1), -1);
  EXPECT_EQ(h.GetActiveIndexOfSection(2), 1);
  EXPECT_EQ(h.GetActiveIndexOfSection(7), -1);
  EXPECT_EQ(h.GetActiveSections(1)->GetName(), "C");
  EXPECT_EQ(h.SectionByName("B")->GetRealSize(), 0);
  std::string text;
  EXPECT_EQ(ErrorCode([&] { h.GetActiveSections(2); }, &text), 515);
  // The error text holds -1, the result of looking up active index 2, and not the 2 that was
  // passed in.
  EXPECT_EQ(text, "-1");
  EXPECT_EQ(ErrorCode([&] { h.GetSections()->GetSections(3); }, &text), 515);
  EXPECT_EQ(text, "3");
  EXPECT_EQ(ErrorCode([&] { h.GetSections()->SetSections(-2, h.GetSections()->GetSections(0)); }, &text), 515);
  EXPECT_EQ(text, "-2");
}

TEST(MsectionTest, RealSizesFillTheExtent) {
  TestHeader h(300);
  TMSection* a = AddSection(h, "A");
  TMSection* b = AddSection(h, "B");
  EXPECT_EQ(a->GetRealSize(), 50);
  // The last section takes what is left of the extent: 300 - 50 = 250, although its own size is
  // still 50.
  EXPECT_EQ(b->GetRealSize(), 250);
  EXPECT_TRUE(h.IsIndexOfLastVisibleSection(1));
  EXPECT_FALSE(h.IsIndexOfLastVisibleSection(0));
  h.SetLastSectionAdjust(false);
  EXPECT_EQ(b->GetRealSize(), 50);
  h.SetLastSectionAdjust(true);
  // An inactive last section hands the rest to the one before it.
  b->SetActive(false);
  EXPECT_EQ(a->GetRealSize(), 300);

  TestHeader lone(300);
  TMSection* wide = AddSection(lone, "Wide", 500);
  lone.SetLastSectionAdjust(false);
  // Even without the adjustment a section is not larger than the extent, so the size of 500 is
  // shown as 300.
  EXPECT_EQ(wide->GetRealSize(), 300);
}

// Five sections of 100 in an extent of 300 show three at a time, so the furthest first section is
// 5 - 3 = 2.
TEST(MsectionTest, ScrollingStopsAtTheLastFullPage) {
  TestHeader h(300);
  for (const char* n : {"A", "B", "C", "D", "E"}) AddSection(h, n, 100);
  int scrolls = 0;
  h.OnSectionScroll = [&](TObject* sender) {
    EXPECT_EQ(sender, &h);
    ++scrolls;
  };
  RecordingLink grid;
  grid.link->SetHeader(&h);
  // Attaching the link already produced notices; they are dropped here so that only scrolling is
  // recorded.
  grid.notices.clear();

  EXPECT_EQ(h.GetMaxFirstVisibleSection(), 2);
  // Index 9 is cut to 2 and not refused, and the listener and the slave each hear of the move
  // once.
  h.SetFirstVisibleSection(9);
  EXPECT_EQ(h.GetFirstVisibleSection(), 2);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(grid.notices, (std::vector<Notice>{Notice{msnHeaderScrolled, -1}}));
  h.SetFirstVisibleSection(2);
  EXPECT_EQ(scrolls, 1) << "no event for the current position";
  EXPECT_EQ(h.GetFirstVisibleActiveSection(), 2);
  // Positions are relative to the visible start: two sections of 100 are scrolled out, which gives
  // -200 for section 0 and 400 - 200 = 200 for section 4.
  EXPECT_EQ(h.GetSectionPositions(0), -200);
  EXPECT_EQ(h.GetSectionPositions(4), 200);
  EXPECT_EQ(h.GetLastVisibleSection(), 4);

  // With a section hidden the active column count shifts.
  h.SectionByName("A")->SetActive(false);
  // The active sections are now B, C, D and E, so active index 1 is C, whose section index is 2.
  h.SetFirstVisibleActiveSection(1);
  EXPECT_EQ(h.GetFirstVisibleSection(), 2);
  EXPECT_EQ(h.GetFirstVisibleActiveSection(), 1);

  // Widening the header so all fit pulls the scroll position back.
  h.SetBounds(0, 0, 1000, 20);
  h.SizeChanged();
  // The four active sections need 400 of 1000, so no scrolling is left. The result is 1 and not 0
  // because section 0 is hidden.
  EXPECT_EQ(h.GetFirstVisibleSection(), 1);
}

TEST(MsectionTest, PositionToSectionLeavesDeadEdges) {
  TestHeader h(300);
  TMSection* a = AddSection(h, "A", 100);
  TMSection* b = AddSection(h, "B", 100);
  // With the adjustment on, B would reach to 300 and the points 197 and 250 would hit it.
  h.SetLastSectionAdjust(false);
  struct Case {
    int x;
    TMSection* want;
  };
  // A covers 0 to 100 and B 100 to 200. The points within three pixels of a border hit nothing,
  // which leaves 4 to 96 for A and 104 to 196 for B.
  const Case cases[] = {{-1, nullptr}, {3, nullptr}, {4, a}, {96, a}, {97, nullptr}, {103, nullptr},
                        {104, b},      {196, b},     {197, nullptr}, {250, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(h.PositionToSection(c.x), c.want) << c.x;

  TestHeader empty(300);
  AddSection(empty, "X")->SetActive(false);
  EXPECT_EQ(empty.PositionToSection(10), nullptr);
}

TEST(MsectionTest, SlavesHearOfChanges) {
  TestHeader h;
  TMSection* s = AddSection(h, "A");
  RecordingLink grid;
  grid.link->SetHeader(&h);
  EXPECT_EQ(grid.notices, (std::vector<Notice>{{msnHeaderAttached, -1}, {msnHeaderChanged, -1}}));
  EXPECT_EQ(h.GetSlaveControlCount(), 1);
  grid.notices.clear();
  AddSection(h, "B");
  s->SetTitle("Tytuł");
  s->SetSize(80);
  s->Param = 5;
  EXPECT_EQ(grid.notices.back(), (Notice{msnHeaderChanged, -1}));
  // The last two notices belong to SetTitle, with index 0, and SetSize, with -1 because a new size
  // concerns the whole layout. Writing Param adds none.
  EXPECT_EQ(grid.notices[grid.notices.size() - 2], (Notice{msnHeaderChanged, 0})) << "a title change names its section";

  grid.notices.clear();
  grid.link->SetHeader(nullptr);
  EXPECT_EQ(grid.notices, (std::vector<Notice>{Notice{msnHeaderDetached, -1}}));
  EXPECT_EQ(h.GetSlaveControlCount(), 0);

  // Freeing a link detaches it, and the header re-lays out.
  auto other = std::make_unique<TMSlave>(nullptr, nullptr);
  other->SetHeader(&h);
  EXPECT_EQ(h.GetSlaveControlCount(), 1);
  h.redraws.clear();
  other.reset();
  EXPECT_EQ(h.GetSlaveControlCount(), 0);
  // Destroying the link causes exactly one redraw, of the whole header.
  EXPECT_EQ(h.redraws, std::vector<int>{-1});
}

TEST(MsectionTest, ChainedHeaderTakesNoSlavesAndCopiesItsMaster) {
  TestHeader master;
  AddSection(master, "A", 60);
  AddSection(master, "B", 70);
  TestHeader chained;
  RecordingLink grid;
  grid.link->SetHeader(&chained);
  ASSERT_EQ(chained.GetSlaveControlCount(), 1);

  // Chaining does three things: it drops the slaves chained had, registers chained as a slave of
  // master, and copies master's sections with their sizes.
  chained.SetHeader(&master);
  EXPECT_EQ(chained.GetHeader(), &master);
  EXPECT_EQ(chained.GetSlaveControlCount(), 0) << "chaining detaches the header's slaves";
  EXPECT_EQ(grid.link->GetHeader(), nullptr);
  EXPECT_EQ(master.GetSlaveControlCount(), 1);
  ASSERT_EQ(chained.GetSections()->GetCount(), 2);
  EXPECT_EQ(chained.GetSections()->GetSections(1)->GetName(), "B");
  EXPECT_EQ(chained.GetSections()->GetSections(1)->GetSize(), 70);

  grid.notices.clear();
  // The refusal is silent: no exception, no notice, and the link stays without a header.
  grid.link->SetHeader(&chained);
  EXPECT_EQ(grid.link->GetHeader(), nullptr) << "a chained header takes no slaves";
  EXPECT_TRUE(grid.notices.empty());

  // A header chained to a chained one is refused too: chains are one level deep.
  TestHeader third;
  third.SetHeader(&chained);
  EXPECT_EQ(third.GetHeader(), nullptr);

  // Changes of the master reach the chained header.
  master.SectionByName("A")->SetTitle("Pierwsza");
  master.SectionByName("B")->SetActive(false);
  EXPECT_EQ(chained.SectionByName("A")->GetTitle(), "Pierwsza");
  EXPECT_FALSE(chained.SectionByName("B")->GetActive());

  // A divider dragged on the chained header resizes the master's section.
  int resized = 0;
  // The event comes from the header on which the drag took place, although the new size ends up in
  // the master's section.
  chained.OnSectionResize = [&](TMMaster* sender, TMSection* s) {
    EXPECT_EQ(sender, &chained);
    EXPECT_EQ(s->GetName(), "A");
    ++resized;
  };
  chained.Resize(0, 90);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(master.SectionByName("A")->GetSize(), 90);
  chained.Resize(5, 90);  // out of range: nothing
  EXPECT_EQ(resized, 1);

  chained.SetHeader(nullptr);
  EXPECT_EQ(master.GetSlaveControlCount(), 0);
}

TEST(MsectionTest, ChainedHeadersScrollTogether) {
  TestHeader master(200);
  // Declared after master and so destroyed before it; the link between them is still in place at
  // the end of this test.
  TestHeader chained(200);
  for (const char* n : {"A", "B", "C", "D"}) AddSection(master, n, 100);
  chained.SetHeader(&master);
  // Scrolling the chained header moves the master as well, and the other way round. Four sections
  // of 100 in an extent of 200 allow a first section of at most 2.
  chained.SetFirstVisibleSection(1);
  EXPECT_EQ(master.GetFirstVisibleSection(), 1);
  EXPECT_EQ(chained.GetFirstVisibleSection(), 1);
  master.SetFirstVisibleSection(2);
  EXPECT_EQ(chained.GetFirstVisibleSection(), 2);
}

TEST(MsectionTest, AssignCopiesEverySetting) {
  TestHeader h;
  TMSection* src = AddSection(h, "Kwota", 120);
  // Needed on both headers: without floating titles the two alignments would move together, and
  // the differing pair set below could not exist.
  h.SetFloatingTitles(true);
  src->SetTitle("Kwota brutto");
  src->SetAlignment(maRightBottom);
  src->SetTitleAlignment(maCenter);
  src->SetFirstImageIndex(2);
  src->SetSecondImageIndex(3);
  src->SetAllowClick(false);
  src->SetOwnerDraw(true);
  src->SetMaxSize(150);
  src->SetMinSize(30);
  src->Param = 77;
  src->SetActive(false);

  TestHeader other;
  other.SetFloatingTitles(true);
  TMSection* dst = AddSection(other, "X", 10);
  // The target starts with a MaxSize of 20, so Assign has to bring over the limits before the
  // size; otherwise 120 would be cut to 20.
  dst->SetMaxSize(20);
  dst->Assign(src);
  // Compares the two collections as a whole, including the name, which Assign changed from X to
  // Kwota.
  EXPECT_FALSE(other.ChainedMasterDiffersFrom(h));

  // When the source's name is taken in the collection, the copy goes unnamed
  // and then derives its name from the title.
  TMSection* dup = other.GetSections()->Add();
  dup->Assign(src);
  EXPECT_EQ(dup->GetName(), "Kwotabrutto");
  EXPECT_EQ(dup->GetTitle(), "Kwota brutto");

  // A section accepts another section as its source, but not a collection.
  EXPECT_THROW(dst->Assign(other.GetSections()), EConvertError);
}

TEST(MsectionTest, NamePathsAndDisplayNames) {
  TestHeader h;
  h.SetName("Naglowek");
  TMSection* s = AddSection(h, "Kwota");
  TMSection* t = h.GetSections()->Add();
  // A named section is addressed by its name, an unnamed one by its index in brackets. For
  // display, the unnamed one falls back to its class name.
  EXPECT_EQ(s->GetNamePath(), "Naglowek.Sections.Kwota");
  EXPECT_EQ(t->GetNamePath(), "Naglowek.Sections[1]");
  EXPECT_EQ(s->GetDisplayName(), "Kwota");
  EXPECT_EQ(t->GetDisplayName(), "TMSection");
}

TEST(MsectionTest, LeadersMirrorHeaders) {
  TestLeader leader(300);
  TMSection* a = AddSection(leader, "A");
  TMSection* b = AddSection(leader, "B");
  RecordingLink grid;
  grid.link->SetLeader(&leader);
  EXPECT_EQ(grid.notices, (std::vector<Notice>{{msnLeaderAttached, -1}, {msnLeaderChanged, -1}}));
  EXPECT_EQ(a->GetRealSize(), 50);
  EXPECT_EQ(b->GetRealSize(), 250);
  grid.notices.clear();
  a->SetTitle("Wiersz");
  EXPECT_EQ(grid.notices, (std::vector<Notice>{{msnLeaderChanged, 0}}));

  TestLeader chained(300);
  chained.SetLeader(&leader);
  // Chaining another leader to this one leaves the slaves already attached to it in place.
  EXPECT_EQ(grid.link->GetLeader(), &leader);
  EXPECT_EQ(chained.GetSections()->GetCount(), 2);
  grid.notices.clear();
  // The refused call does not detach the link from its current leader first, so the vector checked
  // at the end holds just the notice of the real detachment.
  grid.link->SetLeader(&chained);
  EXPECT_EQ(grid.link->GetLeader(), &leader) << "a chained leader takes no slaves";
  grid.link->SetLeader(nullptr);
  EXPECT_EQ(grid.notices, (std::vector<Notice>{{msnLeaderDetached, -1}}));
}

// A fixture of its own, because this test needs a form that is really shown; the tests above work
// without one.
class MsectionUiTest : public trvtest::UiTest {};

// A showing grid narrows the extent to its own width; its answer may itself
// ask the header for sizes without recursing.
TEST_F(MsectionUiTest, ShowingSlavesNarrowTheExtent) {
  TForm form(nullptr);
  form.SetBounds(10, 10, 400, 200);
  auto* grid = trvtest::NaFormie<TPanel>(form, 0, 30, 200, 100);
  form.Show();
  trvtest::Wait(1);

  TestHeader h(300);
  TMSection* a = AddSection(h, "A");
  TMSection* b = AddSection(h, "B");
  // Declared after the form and the header, so the link is destroyed first, while both still
  // exist.
  TMSlave link(nullptr, grid);
  int asked = 0;
  // The size is returned through the two references. Asking the header for its size in here must
  // not call this handler again, so the nested question gets the header's own 300 and not the
  // grid's width.
  link.OnGetSize = [&](TMSlave*, int& w, int& hh) {
    ++asked;
    EXPECT_EQ(h.GetMaxSize(), 300) << "the inner question gets the screen's size";
    w = grid->GetClientWidth();
    hh = grid->GetClientHeight();
  };
  link.SetHeader(&h);
  // Attaching may already have asked for the size; from here on only the questions raised by
  // GetRealSize count.
  asked = 0;
  // The grid is 200 wide, so B gets 200 - 50 = 150. Once the grid is hidden the extent is 300
  // again and B gets 250.
  EXPECT_EQ(b->GetRealSize(), 150);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(h.GetSlaveControls(0), grid);

  grid->Hide();
  EXPECT_EQ(b->GetRealSize(), 250) << "a hidden grid answers nothing";
  EXPECT_EQ(a->GetRealSize(), 50);
}

}  // namespace
