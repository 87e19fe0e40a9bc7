/*
 * Builds the final SQL text from macros and bound values, runs it under the connection's gate and
 * copies the rows into the data set's records. ExecSQL and InternalOpen both take the text from
 * GetFinalSQL and the statement from Statement, which needs a connection and the gate held by its
 * caller. InternalOpen either lets a linked provider fill the records or matches the statement's
 * columns to fields and steps through the rows. A change of the SQL lines only marks the
 * parameters dirty; SyncParams takes it over at the next use.
 */
#include "qx7data/Kmquery.h"

#include "qx7data/Mdataerr.h"
#include "qx7data/Mmacro.h"
#include "qx7data/Msqltok.h"

#include <algorithm>

namespace {

// Searches the upper-cased declaration for fragments, and the first match in this order wins:
// BIGINT is an integer, VARCHAR(20) a string, DECIMAL(10,2) an extended. An empty or unmatched
// declaration gives a string with known false, and the caller then lets the first value decide.
TMFieldType TypeOfDecl(const std::string& decl, bool& known) {
  known = true;
  auto has = [&decl](const char* part) {
    std::string up = UpperCase(decl);
    return up.find(part) != std::string::npos;
  };
  if (decl.empty()) {
    known = false;
    return mftString;
  }
  if (has("INT")) return mftInteger;
  if (has("CHAR") || has("TEXT") || has("CLOB")) return mftString;
  if (has("DATE") || has("TIME")) return mftDateTime;
  if (has("REAL") || has("FLOA") || has("DOUB") || has("MONEY") || has("NUM") || has("DEC")) return mftExtended;
  known = false;
  return mftString;
}

TMFieldType TypeOfValue(const TMValue& v) {
  switch (v.kind) {
    case TMValue::Integer: return mftInteger;
    case TMValue::Float: return mftExtended;
    default: return mftString;
  }
}

}  // namespace

TKMQuery::TKMQuery(TComponent* owner) : TMCustomDataSet(owner) {
  sql_.OnChange = [this](TObject*) { paramsDirty_ = true; };
}

TKMQuery::~TKMQuery() = default;

void TKMQuery::SetConnection(TMConnection* c) {
  stmt_.reset();
  connection_ = c;
}

// Names compare without case, so binding ID after id replaces the value instead of adding a second
// entry.
void TKMQuery::BindValue(std::string_view name, const TMValue& value) {
  for (auto& [n, v] : bound_)
    if (SameText(n, name)) {
      v = value;
      return;
    }
  bound_.emplace_back(std::string(name), value);
}

const TMValue* TKMQuery::BoundValue(std::string_view name) const {
  for (const auto& [n, v] : bound_)
    if (SameText(n, name)) return &v;
  return nullptr;
}

TMStatement& TKMQuery::Statement(const std::string& sql) {
  const bool bound = !bound_.empty();
  // The bound flag is part of the match because Prepare treats a :Name in the text differently
  // with and without parameters.
  if (stmt_ && stmtSql_ == sql && stmtBound_ == bound) {
    stmt_->Reset();
  } else {
    stmt_.reset();
    stmt_ = connection_->Prepare(sql, bound);
    stmtSql_ = sql;
    stmtBound_ = bound;
  }
  if (bound)
    for (int i = 0; i < stmt_->ParamCount(); ++i) {
      const std::string nazwa = stmt_->ParamName(i);
      const TMValue* v = BoundValue(nazwa);
      if (!v) {
        // Dropping the statement keeps a half-bound one from being reused by the next call.
        stmt_.reset();
        throw EMDataError("Zapytanie " + GetName() + " nie ma wartości parametru " + nazwa);
      }
      stmt_->Bind(i, *v);
    }
  return *stmt_;
}

void TKMQuery::SyncParams() {
  if (!paramsDirty_) return;
  text_ = sql_.GetText();
  params_.Rebuild(MFindMacros(text_));
  paramsDirty_ = false;
}

TMParams* TKMQuery::GetParams() {
  SyncParams();
  return &params_;
}

TMParam* TKMQuery::ParamByName(std::string_view name) {
  SyncParams();
  if (TMParam* p = params_.FindParam(name)) return p;
  throw EMDataError("Zapytanie " + GetName() + " nie ma parametru " + std::string(name));
}

std::string TKMQuery::GetFinalSQL() {
  SyncParams();
  // Nothing to fill in (no macro, or only bound values): the text as it is.
  bool wypelnic = false;
  for (int i = 0; i < params_.GetCount() && !wypelnic; ++i) {
    const TMParam* p = params_.GetParam(i);
    wypelnic = p->GetAssigned() && !BoundValue(p->GetName());
  }
  if (!wypelnic) return text_;
  return MReplaceMacros(text_, [this](const std::string& name, std::string& text) {
    TMParam* p = params_.FindParam(name);
    // False leaves the macro's :Name standing, so an unassigned macro reaches Prepare as it is
    // written.
    if (!p || !p->GetAssigned() || BoundValue(name)) return false;
    text = p->GetAsString();
    return true;
  });
}

void TKMQuery::ExecSQL() {
  if (!connection_) throw EMDataError("Zapytanie " + GetName() + " nie jest powiązane z bazą danych");
  std::string sql = GetFinalSQL();
  std::lock_guard<std::recursive_mutex> gate(connection_->Gate());
  TMStatement& stmt = Statement(sql);
  try {
    // Rows the statement yields are stepped over, since the run is complete only when Step returns
    // false.
    while (stmt.Step()) {
    }
  } catch (...) {
    stmt_.reset();
    throw;
  }
  stmt.Reset();
}

std::span<TMValue> TKMQuery::AppendLinkedRow() {
  // filling_ is true only while InternalOpen runs FillRows, so no row can be added outside a
  // provider's fill.
  if (!filling_) throw EMDataError("Zapytanie " + GetName() + " nie jest wypełniane przez źródło wierszy");
  TMRecord& r = Records().emplace_back(Arena());
  r.values.resize(GetFieldCount());
  return {r.values.data(), r.values.size()};
}

TMField* TKMQuery::AddLinkedField(const std::string& name, TMFieldType type) {
  if (!filling_) throw EMDataError("Zapytanie " + GetName() + " nie jest wypełniane przez źródło wierszy");
  if (TMField* f = FindField(name)) return f;
  return AddAutoField(name, type);
}

void TKMQuery::MapColumns(TMStatement& stmt, std::vector<int>& target, std::vector<int>& typeLater) {
  const int cols = stmt.ColumnCount();
  // Columns to fields: declared fields by name, the others get a field of
  // their own (a repeated name gets "_1", "_2", ...).
  target.assign(cols, -1);
  std::vector<bool> keep(GetFieldCount(), false);
  for (int c = 0; c < cols; ++c) {
    std::string name = stmt.ColumnName(c);
    std::string unique = name;
    // Of three columns named ID, the second finds ID taken in keep and tries ID_1; the third
    // passes ID and ID_1 and ends at ID_2. A field that exists but is not yet taken by this result
    // is reused.
    for (int k = 1;; ++k) {
      TMField* f = FindField(unique);
      if (!f) break;
      int idx = f->GetIndex();
      if (idx < static_cast<int>(keep.size()) && keep[idx]) {
        unique = name + "_" + std::to_string(k);
        continue;
      }
      break;
    }
    TMField* f = FindField(unique);
    if (f) {
      bool known;
      if (!f->GetDeclared()) {
        TMFieldType t = TypeOfDecl(stmt.ColumnDeclType(c), known);
        f->SetType(t);
        if (!known) typeLater.push_back(c);
      }
    } else {
      bool known;
      TMFieldType t = TypeOfDecl(stmt.ColumnDeclType(c), known);
      std::string fieldName = unique;
      // A name such as COUNT(*) becomes COUNT___ and 2024 becomes F2024. The cleaned name is
      // looked up again, since an earlier open may have added the field under it.
      for (char& ch : fieldName)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) ch = '_';
      if (fieldName.empty() || (fieldName[0] >= '0' && fieldName[0] <= '9')) fieldName = "F" + fieldName;
      f = FindField(fieldName);
      if (!f) f = AddAutoField(fieldName, t);
      if (!known) typeLater.push_back(c);
    }
    const int idx = f->GetIndex();
    if (idx >= static_cast<int>(keep.size())) keep.resize(idx + 1, false);
    keep[idx] = true;
    target[c] = idx;
  }
  // Fields of an earlier run that this result lacks go away.
  std::vector<std::string> names(cols);
  // Removing fields shifts the indexes behind them, so the names are remembered and target is
  // looked up afresh afterwards.
  for (int c = 0; c < cols; ++c) names[c] = GetField(target[c])->GetName();
  RemoveAutoFields(keep);
  for (int c = 0; c < cols; ++c) target[c] = FindField(names[c])->GetIndex();
}

void TKMQuery::InternalOpen() {
  const int declaredCount = GetFieldCount();
  if (openEmpty_ || link_) {
    // Added fields stay only when the same provider filled the query last and keeps its fields.
    // polaDostawcy_ is cleared before the fill and set again after it, so a fill that throws makes
    // the next open drop them.
    const bool zachowane = link_ && !openEmpty_ && link_ == polaDostawcy_ && link_->ZachowujePola();
    polaDostawcy_ = nullptr;
    if (!zachowane) {
      std::vector<bool> keep(declaredCount, false);
      RemoveAutoFields(keep);
    }
    if (!link_ || openEmpty_) return;
    SyncParams();
    TMParam* warunki = params_.FindParam("Warunki");
    filling_ = true;
    struct Koniec {
      bool& f;
      ~Koniec() { f = false; }
    } koniec{filling_};
    link_->FillRows(this, warunki ? warunki->GetAsPointer() : nullptr);
    polaDostawcy_ = link_;
    return;
  }
  polaDostawcy_ = nullptr;
  if (!connection_) throw EMDataError("Zapytanie " + GetName() + " nie jest powiązane z bazą danych");
  const std::string sql = GetFinalSQL();
  std::lock_guard<std::recursive_mutex> gate(connection_->Gate());
  TMStatement* stmt = &Statement(sql);
  // A failing step leaves no statement kept.
  struct Drop {
    TKMQuery* q;
    bool done = false;
    // Declared after gate, drop is destroyed before the gate is released, so the statement goes
    // away under the lock.
    ~Drop() {
      if (!done) q->stmt_.reset();
    }
  } drop{this};
  const int cols = stmt->ColumnCount();
  std::vector<std::string> columns(static_cast<size_t>(cols) * 2);
  for (int c = 0; c < cols; ++c) {
    columns[2 * c] = stmt->ColumnName(c);
    columns[2 * c + 1] = stmt->ColumnDeclType(c);
  }
  std::vector<int> target;
  std::vector<int> typeLater;
  if (lastValid_ && columns == lastColumns_ && GetFields()->GetVersion() == lastFieldsVersion_) {
    // The same columns into the same fields: as the last open matched them.
    target = lastTarget_;
    // The last open may have set a type from a value, so the type given by the match is put back
    // before the rows are read.
    for (const TKolumnaBezDeklaracji& k : lastTypes_) {
      GetField(target[k.kolumna])->SetType(k.typ);
      if (k.pozniej) typeLater.push_back(k.kolumna);
    }
  } else {
    // Invalid until the match is complete, so a throw inside MapColumns leaves no half-made match
    // to reuse.
    lastValid_ = false;
    MapColumns(*stmt, target, typeLater);
    lastColumns_ = std::move(columns);
    lastTarget_ = target;
    lastTypes_.clear();
    for (int c = 0; c < cols; ++c) {
      const TMField* f = GetField(target[c]);
      if (!f->GetDeclared())
        lastTypes_.push_back({c, f->GetType(), std::find(typeLater.begin(), typeLater.end(), c) != typeLater.end()});
    }
    lastFieldsVersion_ = GetFields()->GetVersion();
    lastValid_ = true;
  }

  const int fieldCount = GetFieldCount();
  std::vector<TMRecord>& records = Records();
  // A query read again usually brings about as many rows as before.
  records.reserve(maxRows_ > 0 ? std::min(maxRows_, lastCount_) : lastCount_);
  // The limit is tested before Step: with MaxRows 10 the statement is not stepped for an eleventh
  // row.
  while ((maxRows_ == 0 || static_cast<int>(records.size()) < maxRows_) && stmt->Step()) {
    TMRecord& r = records.emplace_back(Arena());
    // Fields that no column maps to stay NULL.
    r.values.resize(fieldCount);
    for (int c = 0; c < cols; ++c) stmt->Column(c, r.values[target[c]]);
  }
  lastCount_ = static_cast<int>(records.size());
  // Kept reset: no read stays open between opens.
  stmt->Reset();
  drop.done = true;
  // Columns without a declared type (expressions) take the type of their
  // first value.
  for (int c : typeLater) {
    // A column with only NULLs, or a result without rows, keeps the type it has.
    const int idx = target[c];
    for (const TMRecord& r : records)
      if (!r.values[idx].IsNull()) {
        GetField(idx)->SetType(TypeOfValue(r.values[idx]));
        break;
      }
  }
}
