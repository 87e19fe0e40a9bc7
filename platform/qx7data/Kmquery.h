#pragma once
// TKMQuery: the data set of a statement. Open runs the statement on the
// bound connection and reads every row into memory (at most MaxRows); the
// text macros (":Name") are filled from ParamByName before it runs. With
// OpenEmpty set, Open yields the declared fields and no rows without SQL.
// The prepared statement is kept (reset) while the text to run stays the
// same, so a query opened again only binds and steps.
#include "qx7data/Mconnect.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mparams.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TKMQuery;

// A source of rows a query may be linked to in place of its statement.
class TMRowProvider {
public:
  virtual ~TMRowProvider() = default;
  // Fills the opening query's declared fields, one AppendLinkedRow per row;
  // warunki is the pointer of the query's parameter "Warunki" (null when
  // the text has no such parameter).
  virtual void FillRows(TKMQuery* query, void* warunki) = 0;
  // True: the fields the provider adds (AddLinkedField) are the same at
  // every fill, so they stay on the query from one of its fills to the
  // next instead of being dropped and added again.
  virtual bool ZachowujePola() const { return false; }
};

class TKMQuery : public TMCustomDataSet {
public:
  explicit TKMQuery(TComponent* owner = nullptr);
  ~TKMQuery() override;

  // The statement's lines; replacing them keeps the values of macros whose
  // names remain.
  TStrings* GetSQL() { return &sql_; }
  TMParams* GetParams();
  // The macro of that name; raises EMDataError when the text has none.
  // A macro is no bound value: its text becomes part of the statement as
  // it stands. Only SQL the code itself owns goes in (column lists, order
  // clauses, conditions built from ids and quoted literals); a value that
  // comes from outside (a user's text, a file's, a setting's) reaches the
  // statement only through TxTools::ToDBField or a bound value.
  TMParam* ParamByName(std::string_view name);

  TMConnection* GetConnection() const { return connection_; }
  // Binding (again) drops the kept statement.
  void SetConnection(TMConnection* c);
  bool GetOpenEmpty() const { return openEmpty_; }
  void SetOpenEmpty(bool v) { openEmpty_ = v; }
  // 0: no limit.
  int GetMaxRows() const { return maxRows_; }
  void SetMaxRows(int n) { maxRows_ = n < 0 ? 0 : n; }
  bool GetForwardOnly() const { return forwardOnly_; }
  void SetForwardOnly(bool v) { forwardOnly_ = v; }

  // Linked to a provider (null: none), Open runs no statement: the provider
  // fills the declared fields from the parameter "Warunki", so no macro is
  // replaced and no connection is needed. Not owned.
  TMRowProvider* GetLink() const { return link_; }
  void SetLink(TMRowProvider* link) { link_ = link; }
  // While a provider fills the query: a new row, every field NULL; the span
  // holds one value per field in field order and lasts until the next row.
  std::span<TMValue> AppendLinkedRow();
  // While a provider fills the query: a field the declaration lacks (the
  // next open drops it again, unless the same provider, keeping its
  // fields, fills it); an existing field of that name is answered.
  TMField* AddLinkedField(const std::string& name, TMFieldType type);

  // A value bound to the text's ":name" in place of a macro's text: the
  // text then stays the same from value to value, so its statement is
  // prepared once and the value is never read as SQL. Kept until cleared;
  // a bound name is no macro (its ":name" stays in the final text).
  void BindValue(std::string_view name, const TMValue& value);
  void ClearBoundValues() { bound_.clear(); }

  // The text that Open runs: the lines with every assigned macro replaced.
  std::string GetFinalSQL();
  // Runs the statement without reading rows.
  void ExecSQL();

protected:
  void InternalOpen() override;

private:
  void SyncParams();
  // The kept statement of sql, reset, with the bound values; prepared anew
  // for another text.
  TMStatement& Statement(const std::string& sql);
  const TMValue* BoundValue(std::string_view name) const;
  // Matches the statement's columns to fields (declared ones by name, the
  // others get a field of their own) into target; columns without a
  // declared type into typeLater.
  void MapColumns(TMStatement& stmt, std::vector<int>& target, std::vector<int>& typeLater);
  TStringList sql_;
  // The lines as one text, taken when they last changed.
  std::string text_;
  TMParams params_;
  bool paramsDirty_ = true;
  TMConnection* connection_ = nullptr;
  bool openEmpty_ = false;
  int maxRows_ = 0;
  int lastCount_ = 0;
  bool forwardOnly_ = false;
  TMRowProvider* link_ = nullptr;
  // The provider whose added fields the query holds from its last fill
  // (null: none, or the provider drops them).
  TMRowProvider* polaDostawcy_ = nullptr;
  bool filling_ = false;
  std::unique_ptr<TMStatement> stmt_;
  std::string stmtSql_;
  bool stmtBound_ = false;
  std::vector<std::pair<std::string, TMValue>> bound_;
  // The last open's columns (name and declared type) and the fields they
  // went to: an open with the same columns while the fields stayed the same
  // takes them over instead of matching names again. The columns of a not
  // declared field, with the type the match gave it (pozniej: taken from
  // the first value).
  struct TKolumnaBezDeklaracji {
    int kolumna;
    TMFieldType typ;
    bool pozniej;
  };
  std::vector<std::string> lastColumns_;
  std::vector<int> lastTarget_;
  std::vector<TKolumnaBezDeklaracji> lastTypes_;
  unsigned long lastFieldsVersion_ = 0;
  bool lastValid_ = false;
};
