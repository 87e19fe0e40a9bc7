/*
 * Pins down the rules that users of the component, list and collection classes rely on: who frees
 * what, how names and texts compare, and when handlers run. Small derived classes make this
 * visible by counting destructions or logging the calls they get. The destruction counter is
 * shared by the tests, so each one that reads it first sets it to zero. Objects under test often
 * live in an inner block, so that their destructors have run before the result is checked.
 */
#include "vcl/core/Classes.h"
#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

class TBaseThing : public TComponent {
public:
  using TComponent::TComponent;
  // One counter for the class and those derived from it: destroying a TDerivedThing also runs this
  // destructor and counts once.
  static inline int freed = 0;
  ~TBaseThing() override { ++freed; }
};
class TDerivedThing : public TBaseThing {
public:
  using TBaseThing::TBaseThing;
};

TEST(Classes, ClassNameAndAncestry) {
  TDerivedThing d;
  EXPECT_EQ(d.ClassName(), "TDerivedThing");
  // Class names are matched without regard to case.
  EXPECT_TRUE(d.InheritsFromName("tbasething"));
  EXPECT_TRUE(d.InheritsFromName("TComponent"));
  EXPECT_TRUE(d.InheritsFromName("TObject"));
  EXPECT_FALSE(d.InheritsFromName("TStringList"));
}

TEST(Classes, OwnerFreesWhatItOwnsAndFindsByName) {
  TBaseThing::freed = 0;
  {
    TComponent owner;
    auto* a = new TBaseThing(&owner);
    a->SetName("Alpha");
    auto* b = new TDerivedThing(&owner);
    b->SetName("Beta");
    EXPECT_EQ(owner.FindComponent("BETA"), b);
    EXPECT_EQ(owner.FindComponent("Gamma"), nullptr);
    // Names must be unique within one owner, and case does not tell them apart: "alpha" collides
    // with "Alpha".
    EXPECT_THROW(b->SetName("alpha"), EComponentError);
    // Without leaving its owner the object would be freed a second time when the block ends.
    delete a;  // leaves its owner
    EXPECT_EQ(owner.GetComponentCount(), 1);
  }
  // One was deleted by hand and one by the owner, which is a plain TComponent and does not count
  // itself.
  EXPECT_EQ(TBaseThing::freed, 2);
}

TEST(StringList, TextUsesCrLfAndSplitsAnyLineEnd) {
  TStringList l;
  l.SetText("a\r\nb\nc\rd");
  ASSERT_EQ(l.GetCount(), 4);
  EXPECT_EQ(l[3], "d");
  // The last line gets a line end too, although the text read in had none there.
  EXPECT_EQ(l.GetText(), "a\r\nb\r\nc\r\nd\r\n");
}

TEST(StringList, IndexOfIgnoresCaseIncludingPolishLetters) {
  TStringList l;
  l.Add("Łódź");
  l.Add("Zażółć");
  EXPECT_EQ(l.IndexOf("ŁÓDŹ"), 0);
  EXPECT_EQ(l.IndexOf("zAŻÓŁĆ"), 1);
  // Only case is ignored; a letter without its Polish mark is a different letter.
  EXPECT_EQ(l.IndexOf("Lodz"), -1);
}

TEST(StringList, SortedInThePolishOrderEqualOnlyUpToCase) {
  TStringList l;
  l.SetSorted(true);
  for (const char* n : {"Żaba", "Zebra", "Źrebię", "Łódź", "Lublin", "ćma", "Cebula", "Ąbrowa", "Azja", "ıd"}) l.Add(n);
  // Marked letters follow their plain ones as letters of their own, so "ćma" comes after "Cebula".
  // The dotless "ıd" takes the place "id" would have.
  EXPECT_EQ(l.GetCommaText(), "Azja,Ąbrowa,Cebula,ćma,ıd,Lublin,Łódź,Zebra,Źrebię,Żaba");
  const struct {
    const char *a, *b;
    int znak;
  } przypadki[] = {{"ID", "ıd", 0}, {"ŁÓDŹ", "łódź", 0}, {"a ", "a", 1}, {"Ąb", "Zz", -1}, {"Ś", "T", -1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.a) + " / " + p.b);
    const int c = AnsiCompareText(p.a, p.b);
    // Only the sign of the comparison is fixed, so the result is reduced to -1, 0 or 1.
    EXPECT_EQ((c > 0) - (c < 0), p.znak);
    // Texts that compare equal must be found or missed alike: "ID" finds the entry "ıd".
    EXPECT_EQ(l.IndexOf(p.a) >= 0, l.IndexOf(p.b) >= 0);
  }
}

TEST(StringList, SortedWithDuplicates) {
  TStringList l;
  l.SetSorted(true);
  l.Add("b");
  l.Add("a");
  l.Add("B");  // equal ignoring case: ignored
  EXPECT_EQ(l.GetCount(), 2);
  EXPECT_EQ(l[0], "a");
  l.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(l.Add("A"), EListError);
  // The text "x" is no duplicate; inserting at a chosen position is refused because it could break
  // the sort order.
  EXPECT_THROW(l.Insert(0, "x"), EListError);
}

TEST(StringList, CommaDelimitedAndValues) {
  TStringList l;
  l.SetCommaText(R"(one,"two words","say ""hi""",,last)");
  ASSERT_EQ(l.GetCount(), 5);
  EXPECT_EQ(l[1], "two words");
  EXPECT_EQ(l[2], "say \"hi\"");
  EXPECT_EQ(l[3], "");
  // Quotes return only where needed: "one" stays bare, while the empty item, bare when read, is
  // written as a quoted empty text.
  EXPECT_EQ(l.GetCommaText(), R"(one,"two words","say ""hi""","",last)");

  TStringList v;
  v.SetDelimiter(';');
  // With strict delimiting the blank does not split, so "a b" remains one item.
  v.SetStrictDelimiter(true);
  v.SetDelimitedText("1;2;a b");
  EXPECT_EQ(v.GetCount(), 3);
  EXPECT_EQ(v[2], "a b");

  TStringList kv;
  kv.SetValue("Name", "x");
  kv.SetValue("name", "y");
  EXPECT_EQ(kv.GetCount(), 1);
  EXPECT_EQ(kv.GetValue("NAME"), "y");
  // Setting an empty value removes the whole entry.
  kv.SetValue("Name", "");
  EXPECT_EQ(kv.GetCount(), 0);
}

TEST(StringList, OwnedObjectsFreedOnDelete) {
  TBaseThing::freed = 0;
  {
    TStringList l;
    l.SetOwnsObjects(true);
    // The objects get no owner, so the list alone is responsible for freeing them: at once on
    // Delete, the rest with the list itself.
    l.AddObject("a", new TBaseThing(nullptr));
    l.AddObject("b", new TBaseThing(nullptr));
    l.Delete(0);
    EXPECT_EQ(TBaseThing::freed, 1);
  }
  EXPECT_EQ(TBaseThing::freed, 2);
}

class TNamedItem : public TCollectionItem {
public:
  using TCollectionItem::TCollectionItem;
  std::string name;
};

class TNotifyingCollection : public TCollection {
public:
  // The collection creates its items through this function, so Add and Insert return objects that
  // can be cast to TNamedItem.
  TNotifyingCollection() : TCollection([](TCollection* c) { return new TNamedItem(c); }) {}
  std::vector<std::string> log;

protected:
  void Update(TCollectionItem* item) override { log.push_back(item ? "item" : "all"); }
  void Notify(TCollectionItem*, bool added) override { log.push_back(added ? "added" : "removed"); }
};

TEST(Collection, IndexMoveDeleteAndNotifications) {
  TNotifyingCollection c;
  auto* a = static_cast<TNamedItem*>(c.Add());
  auto* b = static_cast<TNamedItem*>(c.Add());
  auto* x = static_cast<TNamedItem*>(c.Insert(0));
  EXPECT_EQ(x->GetIndex(), 0);
  EXPECT_EQ(a->GetIndex(), 1);
  // The order goes from x, a, b to b, x, a, so the Delete(1) below removes x.
  b->SetIndex(0);
  EXPECT_EQ(c.GetItem(0), b);
  c.log.clear();
  c.BeginUpdate();
  c.Delete(1);
  c.EndUpdate();
  EXPECT_EQ(c.GetCount(), 2);
  // The removal is reported at once, while the update is held until EndUpdate and comes as a
  // single call without an item, meaning the whole collection.
  EXPECT_EQ((std::vector<std::string>{"removed", "all"}), c.log);
  EXPECT_THROW(c.GetItem(5), EListError);
}

TEST(Utf8, CharacterWiseCuts) {
  std::string s = "Zażółć gęślą";
  // Counts characters, not bytes: seven of the twelve take two bytes in UTF-8, so the text is 19
  // bytes long.
  EXPECT_EQ(vcl::utf8::Length(s), 12u);
  // Positions start at 0: four characters from position 2 skip "Za".
  EXPECT_EQ(vcl::utf8::Mid(s, 2, 4), "żółć");
  EXPECT_EQ(vcl::utf8::Right(s, 5), "gęślą");
  EXPECT_EQ(UpperCase("ąćęłńóśźż"), "ĄĆĘŁŃÓŚŹŻ");
  // A number followed by other text is not read in part: the default comes back, not 12.
  EXPECT_EQ(StrToIntDef("12x", -1), -1);
  EXPECT_THROW(StrToInt(""), EConvertError);
}

}  // namespace

namespace {

TEST(Classes, DataModuleRunsOnCreateAfterConstructionAndOnDestroyOnce) {
  std::vector<std::string> log;
  class TDmThing : public TDataModule {
  public:
    explicit TDmThing(std::vector<std::string>* l) : log(l) {
      // The handler reads name only when it runs. The constructor sets name after this line, so
      // "create ready" in the log proves that the handler ran later.
      OnCreate = [this](TObject*) { log->push_back("create " + name); };
      OnDestroy = [this](TObject*) { log->push_back("destroy"); };
      name = "ready";
    }
    // Called here because the handler uses log, a member that is already gone when the base
    // destructor runs.
    ~TDmThing() override { BeforeDestruction(); }
    std::vector<std::string>* log;
    std::string name;
  };
  {
    TDmThing dm(&log);
    EXPECT_TRUE(log.empty());
    dm.AfterConstruction();
    dm.AfterConstruction();
  }
  // AfterConstruction was called twice, but the create handler ran once.
  EXPECT_EQ(log, (std::vector<std::string>{"create ready", "destroy"}));
}

}  // namespace
