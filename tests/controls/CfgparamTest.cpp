#include "controls/Cfgparam.h"

#include "controls/Mctlname.h"
#include "controls/Mctrlerr.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Stands for a configuration grid: follows the set's notices as the grid does
// and records them.
class RecordingGrid : public TMCfgGridLink {
public:
  ~RecordingGrid() override { SetConfig(nullptr); }
  void CfgInvalidateRow(int ARow) override { repainted.push_back(ARow); }
  void AdjustToConfig() override {
    ++recounts;
    rows = config ? config->GetParams()->GetVisibleCount() : 0;
  }
  TMGridMode CfgGetMode() const override { return mode; }
  void CfgSetMode(TMGridMode m) override {
    mode = m;
    modes.push_back(m);
  }
  void SetConfig(TMConfig* c) override {
    if (c == config) return;
    if (config) config->DetachGrid(this);
    config = c;
    if (config) config->AttachGrid(this);
    AdjustToConfig();
  }
  void Reset() {
    repainted.clear();
    recounts = 0;
    modes.clear();
  }

  TMConfig* config = nullptr;
  int rows = 0;
  int recounts = 0;
  std::vector<int> repainted;
  TMGridMode mode = mgmPreferEdit;
  std::vector<TMGridMode> modes;
};

// Runs f and answers the code and text of the EMCtrlsError it raises (0 when none).
template <class F>
std::pair<int, std::string> RaisedBy(F f) {
  try {
    f();
  } catch (const EMCtrlsError& e) {
    return {e.Code, e.Text};
  }
  return {0, ""};
}

TMCfgParam* AddParam(TMConfig& cfg, const std::string& name, const std::string& value = "") {
  TMCfgParam* p = cfg.GetParams()->Add();
  p->SetName(name);
  p->SetValue(value);
  return p;
}

TEST(CfgparamTest, NewParameterHasTheDefaults) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = cfg.GetParams()->Add();
  EXPECT_EQ(p->GetName(), "");
  EXPECT_EQ(p->GetValue(), "");
  EXPECT_EQ(p->GetTitle(), "");
  EXPECT_EQ(p->GetEditMask(), "");
  EXPECT_TRUE(p->GetVisible());
  EXPECT_EQ(p->GetEditStyle(), mesEdit);
  EXPECT_EQ(p->GetAlignment(), maLeftTop);
  EXPECT_TRUE(p->GetAllowEdit());
  EXPECT_EQ(p->GetDropDownRows(), 7);
  EXPECT_EQ(p->GetEditLimit(), 0);
  EXPECT_EQ(p->Tag, 0);
  EXPECT_EQ(p->Data, nullptr);
  ASSERT_NE(p->GetDropList(), nullptr);
  EXPECT_EQ(p->GetDropList()->GetCount(), 0);
  EXPECT_EQ(p->GetConfig(), &cfg);
  EXPECT_EQ(p->GetCfgParams(), cfg.GetParams());
  EXPECT_FALSE(cfg.GetReadOnly());
}

TEST(CfgparamTest, NamesAreTrimmedCheckedAndUniqueIgnoringCase) {
  TMConfig cfg(nullptr);
  TMCfgParam* x = AddParam(cfg, " x ");
  EXPECT_EQ(x->GetName(), "x");
  EXPECT_EQ(x->GetTitle(), "x");  // an unnamed, untitled parameter takes its name as title

  TMCfgParam* y = AddParam(cfg, "y");
  struct Case {
    const char* name;
    int code;
    const char* text;
  };
  const Case refused[] = {
      {" X ", 523, " X "},  // the text exactly as passed
      {"1a", 522, "1a"},
      {" 9 ", 522, "9"},    // trimmed before the check
      {"a b", 521, "a b"},
      {"zółw", 521, "zółw"},
      {"a-b", 521, "a-b"},
  };
  for (const auto& c : refused) {
    auto [code, text] = RaisedBy([&] { y->SetName(c.name); });
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(y->GetName(), "y") << "unchanged after " << c.name;
  }

  // A parameter may change the letter case of its own name; empty names repeat.
  x->SetName("X");
  EXPECT_EQ(x->GetName(), "X");
  TMCfgParam* a = cfg.GetParams()->Add();
  TMCfgParam* b = cfg.GetParams()->Add();
  a->SetName("  ");
  b->SetName("");
  EXPECT_EQ(a->GetName(), "");
  EXPECT_EQ(b->GetName(), "");
  EXPECT_EQ(TMCfgParam::ValidateName(" _a1 "), "_a1");
}

TEST(CfgparamTest, TitleOnUnnamedParameterDerivesTheName) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = cfg.GetParams()->Add();
  p->SetTitle("1. Stawka żółć Ąę");
  EXPECT_EQ(p->GetTitle(), "1. Stawka żółć Ąę");
  EXPECT_EQ(p->GetName(), "_1StawkazolcAe");

  // Taken: the title is still set, the name stays empty, nothing raises.
  TMCfgParam* q = cfg.GetParams()->Add();
  EXPECT_NO_THROW(q->SetTitle("1 stawka ZÓŁĆ ąę"));
  EXPECT_EQ(q->GetTitle(), "1 stawka ZÓŁĆ ąę");
  EXPECT_EQ(q->GetName(), "");

  // A named parameter keeps its name.
  TMCfgParam* r = AddParam(cfg, "Kurs");
  r->SetTitle("Kurs waluty");
  EXPECT_EQ(r->GetName(), "Kurs");

  EXPECT_EQ(MNameFromCaption("!?"), "");
}

TEST(CfgparamTest, TitleFollowsTheNameOnlyWhileItRepeatsIt) {
  TMConfig cfg(nullptr);
  TMCfgParam* same = AddParam(cfg, "Drukarka");
  same->SetTitle("DRUKARKA");
  same->SetName("Printer");
  EXPECT_EQ(same->GetTitle(), "Printer");

  TMCfgParam* own = AddParam(cfg, "Port");
  own->SetTitle("Port drukarki");
  own->SetName("Com");
  EXPECT_EQ(own->GetTitle(), "Port drukarki");
}

TEST(CfgparamTest, FindByNameAndIndexedAccess) {
  TMConfig cfg(nullptr);
  AddParam(cfg, "Waluta", "PLN");
  AddParam(cfg, "Kurs", "1");
  EXPECT_EQ(cfg.FindParam(""), nullptr);
  EXPECT_EQ(cfg.FindParam("Brak"), nullptr);
  ASSERT_NE(cfg.ParamByName("  wALUTA "), nullptr);
  EXPECT_EQ(cfg.ParamByName("  wALUTA ")->GetValue(), "PLN");
  EXPECT_TRUE(cfg.FindParam("kurs")->HasName(" KURS "));
  EXPECT_FALSE(TMCfgParam::IsTheSameName("", ""));

  EXPECT_EQ(RaisedBy([&] { cfg.ParamByName(" Brak "); }), std::make_pair(526, std::string(" Brak ")));
  EXPECT_EQ(RaisedBy([&] { cfg.GetParams()->GetParams(-1); }), std::make_pair(525, std::string("-1")));
  EXPECT_EQ(RaisedBy([&] { cfg.GetParams()->GetParams(2); }), std::make_pair(525, std::string("2")));
  EXPECT_EQ(cfg.GetParams()->GetParams(1)->GetName(), "Kurs");
}

TEST(CfgparamTest, SameNamesIgnoreBlanksAroundAndCase) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } przypadki[] = {
      {"Waluta", "Waluta", true}, {" waluta\t", "WALUTA", true}, {"Waluta", "Kurs", false}, {"Waluta", "Walut", false},
      {"Łódź", "łÓDŹ", true},      {"Łódź", "Lodz", false},       {"ıd", "ID", true},        {"", " ", false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(MIsTheSameName(c.a, c.b), c.same);
    EXPECT_EQ(MIsTheSameName(c.b, c.a), c.same);
  }
}

TEST(CfgparamTest, BuiltInConversionsWithoutHandlers) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = AddParam(cfg, "P");
  p->SetAsInteger(42);
  EXPECT_EQ(p->GetValue(), "42");
  EXPECT_EQ(p->GetAsInteger(), 42);
  p->SetAsInteger(-7);
  EXPECT_EQ(p->GetAsInteger(), -7);

  for (const char* text : {"4.5", "", "abc", "12x", "1e3"}) {
    p->SetValue(text);
    EXPECT_EQ(p->GetAsInteger(), 0) << "'" << text << "'";
  }

  p->SetAsString(" a b ");
  EXPECT_EQ(p->GetValue(), " a b ");
  EXPECT_EQ(p->GetAsString(), " a b ");

  for (const char* text : {"abc", "", "1,2,3"}) {
    p->SetValue(text);
    EXPECT_EQ(p->GetAsFloat(), 0.0) << text;
    EXPECT_EQ(p->GetAsExtended(), 0.0L) << text;
    EXPECT_EQ(p->GetAsDateTime(), 0.0) << text;
  }

  p->SetAsFloat(1234.5678);
  EXPECT_DOUBLE_EQ(p->GetAsFloat(), 1234.5678);
  p->SetAsFloat(-0.125);
  EXPECT_DOUBLE_EQ(p->GetAsFloat(), -0.125);
  p->SetAsExtended(987654321.123456789L);
  EXPECT_NEAR(static_cast<double>(p->GetAsExtended()), 987654321.123456789, 1e-6);

  TDateTime when = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 0);
  p->SetAsDateTime(when);
  EXPECT_NEAR(p->GetAsDateTime(), when, 1e-8);
}

TEST(CfgparamTest, DecodeHandlerReadingItsOwnParameterDoesNotRecurse) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = AddParam(cfg, "Waluta", "pln");
  TMCfgParam* other = AddParam(cfg, "Inna", "x");
  int calls = 0;
  other->OnDecode = [&](TMCfgParam*, TMFieldType, AnsiString& s, int&, double&, long double&, TDateTime&) {
    s = "other";
  };
  p->OnDecode = [&](TMCfgParam* sender, TMFieldType type, AnsiString& s, int& i, double&, long double&,
                    TDateTime&) {
    ++calls;
    if (sender->GetValue() == "raise") throw Exception("refused");
    EXPECT_FALSE(sender->OnDecode);  // taken off while it runs
    if (type == mftString) s = "[" + sender->GetAsString() + "|" + other->GetAsString() + "]";
    if (type == mftInteger) i = static_cast<int>(sender->GetAsString().size());
  };
  EXPECT_EQ(p->GetAsString(), "[pln|other]");
  EXPECT_EQ(p->GetAsInteger(), 3);
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(p->OnDecode);

  p->SetValue("raise");
  EXPECT_THROW(p->GetAsString(), Exception);
  EXPECT_TRUE(p->OnDecode) << "handler restored after a raise";
  EXPECT_EQ(calls, 3);
}

TEST(CfgparamTest, EncodeHandlerReplacesTheBuiltInWriter) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = AddParam(cfg, "Flaga");
  std::vector<TMFieldType> types;
  p->OnEncode = [&](TMCfgParam* sender, TMFieldType type, const AnsiString& s, int i, double f, long double x,
                    TDateTime dt) {
    types.push_back(type);
    if (type == mftInteger) {
      sender->SetAsString(i ? "T" : "N");  // no handler now: stores the text
      return;
    }
    if (type == mftString && s == "bad") {
      sender->SetValue("partial");
      throw Exception("refused");
    }
    sender->DefaultEncode(type, s, i, f, x, dt);
  };
  p->SetAsInteger(1);
  EXPECT_EQ(p->GetValue(), "T");
  p->SetAsInteger(0);
  EXPECT_EQ(p->GetValue(), "N");
  p->SetAsString("abc");
  EXPECT_EQ(p->GetValue(), "abc");
  EXPECT_THROW(p->SetAsString("bad"), Exception);
  EXPECT_EQ(p->GetValue(), "partial");
  EXPECT_TRUE(p->OnEncode);
  EXPECT_EQ(types, (std::vector<TMFieldType>{mftInteger, mftInteger, mftString, mftString}));
}

TEST(CfgparamTest, AttachedGridsHearOfChanges) {
  TMConfig cfg(nullptr);
  TMCfgParam* a = AddParam(cfg, "A", "1");
  TMCfgParam* hidden = AddParam(cfg, "B", "2");
  TMCfgParam* c = AddParam(cfg, "C", "3");
  TMCfgParam* d = AddParam(cfg, "D", "4");
  hidden->SetVisible(false);
  RecordingGrid g1, g2;
  g1.SetConfig(&cfg);
  g2.SetConfig(&cfg);
  ASSERT_EQ(cfg.GetGridCount(), 2);
  EXPECT_EQ(g1.rows, 3);
  EXPECT_EQ(hidden->GetVisibleIndex(), -1);
  EXPECT_EQ(d->GetVisibleIndex(), 2);
  g1.Reset();
  g2.Reset();

  c->SetValue("3");  // same text
  EXPECT_TRUE(g1.repainted.empty());
  c->SetValue("33");
  EXPECT_EQ(g1.repainted, std::vector<int>{1});
  EXPECT_EQ(g2.repainted, std::vector<int>{1});
  hidden->SetValue("22");
  hidden->SetTitle("Ukryty");
  EXPECT_EQ(g1.repainted, std::vector<int>{1});
  c->Tag = 5;  // no notice
  EXPECT_EQ(g1.repainted.size(), 1u);
  EXPECT_EQ(g1.recounts, 0);

  a->SetVisible(false);
  EXPECT_EQ(g1.recounts, 1);
  EXPECT_EQ(g1.rows, 2);
  EXPECT_EQ(d->GetVisibleIndex(), 1);

  g1.Reset();
  cfg.GetParams()->BeginUpdate();
  AddParam(cfg, "E", "5");
  d->SetValue("44");
  cfg.GetParams()->EndUpdate();
  EXPECT_TRUE(g1.repainted.empty());
  EXPECT_EQ(g1.recounts, 1);
  EXPECT_EQ(g1.rows, 3);

  g1.Reset();
  cfg.GetParams()->Delete(0);
  EXPECT_EQ(g1.recounts, 1);
  EXPECT_EQ(g1.rows, 3);

  g2.SetConfig(nullptr);
  EXPECT_EQ(cfg.GetGridCount(), 1);
  EXPECT_EQ(cfg.GetGrids(0), &g1);
}

TEST(CfgparamTest, ReadOnlyMakesEveryGridReapplyItsMode) {
  TMConfig cfg(nullptr);
  RecordingGrid g;
  g.mode = mgmNormal;
  g.SetConfig(&cfg);
  cfg.SetReadOnly(true);
  EXPECT_TRUE(cfg.GetReadOnly());
  EXPECT_EQ(g.modes, (std::vector<TMGridMode>{mgmStatic, mgmNormal}));
  cfg.SetReadOnly(true);  // also when unchanged
  EXPECT_EQ(g.modes.size(), 4u);
  EXPECT_EQ(g.mode, mgmNormal);
}

TEST(CfgparamTest, CheckBoxParameterStoresTheStateBeforeItsEvent) {
  TMConfig cfg(nullptr);
  TMCfgParam* box = AddParam(cfg, "Drukuj", "0");
  box->SetEditStyle(mesLeftCheck);
  std::string seen;
  box->OnBtnClick = [&](TMCfgParam* sender, bool&) { seen = sender->GetValue(); };
  bool down = true;
  box->RiseBtnClickEvent(down);
  EXPECT_EQ(seen, "1");
  bool checked = false, enabled = false;
  box->GetCheckState(checked, enabled);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(enabled);
  down = false;
  box->SetEditStyle(mesRightCheck);
  box->RiseBtnClickEvent(down);
  EXPECT_EQ(box->GetValue(), "0");

  TMCfgParam* button = AddParam(cfg, "Wybierz", "x");
  button->SetEditStyle(mesButton);
  int clicks = 0;
  button->OnBtnClick = [&](TMCfgParam*, bool& d) {
    ++clicks;
    d = false;
  };
  down = true;
  button->RiseBtnClickEvent(down);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(down);
  EXPECT_EQ(button->GetValue(), "x");

  button->OnGetCheckState = [](TMCfgParam*, bool& c, bool& e) {
    c = true;
    e = false;
  };
  button->GetCheckState(checked, enabled);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(enabled);
}

TEST(CfgparamTest, EditingHooksUseTheOwnersEvents) {
  TMConfig cfg(nullptr);
  TMCfgParam* p = AddParam(cfg, "Tryb", "1");
  EXPECT_EQ(p->GetEditText(), "1");
  EXPECT_EQ(p->GetDisplayText(), "1");
  p->OnGetText = [](TMCfgParam* s, AnsiString& text, bool display) {
    EXPECT_TRUE(text.empty());
    text = (display ? "shown " : "edited ") + s->GetValue();
  };
  EXPECT_EQ(p->GetEditText(), "edited 1");
  EXPECT_EQ(p->GetDisplayText(), "shown 1");

  p->SetEditText("2");
  EXPECT_EQ(p->GetValue(), "2");
  std::vector<std::pair<std::string, int>> accepted;
  p->OnSetText = [&](TMCfgParam*, const AnsiString& t, int pos) { accepted.emplace_back(t, pos); };
  p->SetEditText("typed");
  p->SetFromDropList("Drugi", 1);
  EXPECT_EQ(accepted, (std::vector<std::pair<std::string, int>>{{"typed", -1}, {"Drugi", 1}}));
  EXPECT_EQ(p->GetValue(), "2");

  p->GetDropList()->Add("stale");
  p->OnPrepareDropList = [](TMCfgParam* s) {
    s->GetDropList()->Clear();
    s->GetDropList()->Add("Pierwszy");
    s->GetDropList()->Add("Drugi");
  };
  p->SetDropDownRows(0);
  TStringList out;
  out.Add("old");
  int rows = 0;
  p->GetDropList(&out, rows);
  EXPECT_EQ(out.GetCount(), 2);
  EXPECT_EQ(out[1], "Drugi");
  EXPECT_EQ(rows, 1);

  p->SetEditLimit(-5);
  EXPECT_EQ(p->GetEditLimit(), 0);

  TDateTime picked = EncodeDate(2023, 5, 1);
  p->SetFromDateTimeEditor(picked);
  EXPECT_NEAR(p->GetAsDateTime(), picked, 1e-9);
  TDateTime fromEvent = 0;
  p->OnSetDateTime = [&](TMCfgParam*, TDateTime dt) { fromEvent = dt; };
  p->SetFromDateTimeEditor(picked + 1);
  EXPECT_EQ(fromEvent, picked + 1);

  TMCalendarData cal;
  p->PrepareCalendar(cal);  // no handler: untouched
  EXPECT_EQ(cal.MinDate, 0);
  p->OnPrepareCalendar = [&](TMCfgParam*, TMCalendarData& c) { c.MinDate = picked; };
  p->PrepareCalendar(cal);
  EXPECT_EQ(cal.MinDate, picked);
}

TEST(CfgparamTest, DestroyingASetFreesDataAndDetachesGrids) {
  std::vector<void*> freed;
  int a = 1, b = 2;
  RecordingGrid grid;
  {
    auto* cfg = new TMConfig(nullptr);
    cfg->OnDeleteData = [&](TMConfig* sender, void* data) {
      EXPECT_EQ(sender, cfg);
      freed.push_back(data);
    };
    AddParam(*cfg, "A")->Data = &a;
    AddParam(*cfg, "B");
    AddParam(*cfg, "C")->Data = &b;
    grid.SetConfig(cfg);
    EXPECT_EQ(grid.rows, 3);
    delete cfg;
  }
  EXPECT_EQ(freed.size(), 2u);
  EXPECT_NE(std::find(freed.begin(), freed.end(), &a), freed.end());
  EXPECT_NE(std::find(freed.begin(), freed.end(), &b), freed.end());
  EXPECT_EQ(grid.config, nullptr);
  EXPECT_EQ(grid.rows, 0);

  // Deleting one parameter frees its own data.
  freed.clear();
  TMConfig cfg(nullptr);
  cfg.OnDeleteData = [&](TMConfig*, void* data) { freed.push_back(data); };
  AddParam(cfg, "A")->Data = &a;
  cfg.GetParams()->Delete(0);
  EXPECT_EQ(freed, std::vector<void*>{&a});
}

TEST(CfgparamTest, SetOwnedByAComponentGoesWithIt) {
  int a = 1;
  int freed = 0;
  {
    TComponent form(nullptr);
    auto* cfg = new TMConfig(&form);
    cfg->OnDeleteData = [&](TMConfig*, void*) { ++freed; };
    AddParam(*cfg, "A")->Data = &a;
  }
  EXPECT_EQ(freed, 1);
}

TEST(CfgparamTest, AssignCopiesAllButEventsAndData) {
  TMConfig source(nullptr), target(nullptr);
  TMCfgParam* src = AddParam(source, "Kurs", "4.25");
  src->SetTitle("Kurs EUR");
  src->SetAlignment(maRightBottom);
  src->SetVisible(false);
  src->Tag = 9;
  src->SetEditLimit(10);
  src->SetEditMask("99.99");
  src->SetEditStyle(mesDrop);
  src->SetAllowEdit(false);
  src->SetDropDownRows(3);
  src->GetDropList()->Add("1");
  int data = 0;
  src->Data = &data;
  src->OnGetText = [](TMCfgParam*, AnsiString&, bool) {};

  AddParam(target, "KURS", "1");
  TMCfgParam* dst = target.GetParams()->Add();
  dst->Assign(src);
  EXPECT_EQ(dst->GetName(), "") << "name taken in the target set";
  EXPECT_EQ(dst->GetValue(), "4.25");
  EXPECT_EQ(dst->GetTitle(), "Kurs EUR");
  EXPECT_EQ(dst->GetAlignment(), maRightBottom);
  EXPECT_FALSE(dst->GetVisible());
  EXPECT_EQ(dst->Tag, 9);
  EXPECT_EQ(dst->GetEditLimit(), 10);
  EXPECT_EQ(dst->GetEditMask(), "99.99");
  EXPECT_EQ(dst->GetEditStyle(), mesDrop);
  EXPECT_FALSE(dst->GetAllowEdit());
  EXPECT_EQ(dst->GetDropDownRows(), 3);
  EXPECT_EQ(dst->GetDropList()->GetCount(), 1);
  EXPECT_EQ(dst->Data, nullptr);
  EXPECT_FALSE(dst->OnGetText);

  TStringList notAParam;
  EXPECT_THROW(dst->Assign(&notAParam), EConvertError);

  // The whole collection copies into the set's own; a grid re-counts once.
  RecordingGrid grid;
  grid.SetConfig(&target);
  grid.Reset();
  AddParam(source, "Waluta", "EUR");
  target.SetParams(source.GetParams());
  EXPECT_EQ(target.GetParams()->GetCount(), 2);
  EXPECT_EQ(target.ParamByName("Waluta")->GetValue(), "EUR");
  EXPECT_EQ(target.ParamByName("kurs")->GetValue(), "4.25");
  EXPECT_EQ(grid.rows, 1);
  EXPECT_EQ(grid.recounts, 1);
  target.SetParams(nullptr);
  EXPECT_EQ(target.GetParams()->GetCount(), 2);

  target.GetParams()->SetParams(0, target.GetParams()->GetParams(1));
  EXPECT_EQ(target.GetParams()->GetParams(0)->GetValue(), "EUR");
  EXPECT_EQ(target.GetParams()->GetParams(0)->GetName(), "");  // Waluta is taken by item 1
}

TEST(CfgparamTest, DisplayNameAndNamePath) {
  TMConfig cfg(nullptr);
  cfg.SetName("CfgFirma");
  TMCfgParam* p = AddParam(cfg, "NIP");
  TMCfgParam* unnamed = cfg.GetParams()->Add();
  EXPECT_EQ(p->GetDisplayName(), "NIP");
  EXPECT_EQ(unnamed->GetDisplayName(), "TMCfgParam");
  EXPECT_EQ(p->GetNamePath(), "CfgFirma.Params.NIP");
  EXPECT_EQ(unnamed->GetNamePath(), "CfgFirma.Params[1]");
}

}  // namespace
