#pragma once
// TMUpdate: a parametrised statement run once per row. A parameter takes the
// value given through ParamByName, else the value of the namesake field of
// the linked data set's current record. Between BeginUpdate and EndUpdate the
// statement stays prepared; each ExecSQL binds and runs it at once.
#include "qx7data/Mconnect.h"
#include "qx7data/Mparams.h"
#include "vcl/core/Classes.h"

#include <memory>

class TMCustomDataSet;

class TMUpdate : public TComponent {
public:
  explicit TMUpdate(TComponent* owner = nullptr);
  ~TMUpdate() override;

  TStrings* GetSQL() { return &sql_; }
  TMConnection* GetConnection() const { return connection_; }
  void SetConnection(TMConnection* c);
  TMCustomDataSet* GetDataSet() const { return dataSet_; }
  void SetDataSet(TMCustomDataSet* ds) { dataSet_ = ds; }
  TMParams* GetParams();
  // Raises EMDataError for a name the statement lacks.
  TMParam* ParamByName(std::string_view name);

  void BeginUpdate();
  // Binds the parameters and runs the statement; raises when a parameter has
  // neither a value nor a namesake field, or when the statement fails.
  void ExecSQL();
  // Statements run at ExecSQL; nothing is left to send.
  void Fetch() {}
  // Ends the batch (also after a failure).
  void EndUpdate();
  int GetUpdateCount() const { return update_; }
  // Rows changed by the last ExecSQL.
  int GetRowsAffected() const { return rowsAffected_; }

private:
  void SyncParams();
  TStringList sql_;
  TMParams params_;
  bool dirty_ = true;
  TMConnection* connection_ = nullptr;
  TMCustomDataSet* dataSet_ = nullptr;
  std::unique_ptr<TMStatement> stmt_;
  int update_ = 0;
  int rowsAffected_ = 0;
};
