/*
 * Runs a parametrised statement whose values come from its own parameters or, failing that, from
 * the current record of a data set. Editing the text drops the prepared statement and marks the
 * parameter list stale; SyncParams rebuilds it on the next use. Between BeginUpdate and EndUpdate
 * the prepared statement is kept for repeated runs.
 */
#include "qx7data/Mupdate.h"

#include "qx7data/Mdataerr.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mmacro.h"

TMUpdate::TMUpdate(TComponent* owner) : TComponent(owner) {
  sql_.OnChange = [this](TObject*) {
    dirty_ = true;
    stmt_.reset();
  };
}

TMUpdate::~TMUpdate() = default;

void TMUpdate::SetConnection(TMConnection* c) {
  if (c == connection_) return;
  // The statement was prepared on the old connection, so it goes before the pointer changes.
  stmt_.reset();
  connection_ = c;
}

void TMUpdate::SyncParams() {
  if (!dirty_) return;
  params_.Rebuild(MFindMacros(sql_.GetText()));
  dirty_ = false;
}

TMParams* TMUpdate::GetParams() {
  SyncParams();
  return &params_;
}

TMParam* TMUpdate::ParamByName(std::string_view name) {
  SyncParams();
  if (TMParam* p = params_.FindParam(name)) return p;
  throw EMDataError("Polecenie " + GetName() + " nie ma parametru " + std::string(name));
}

void TMUpdate::BeginUpdate() { ++update_; }

void TMUpdate::EndUpdate() {
  // Brackets nest, and only the outermost end releases the statement; a surplus call does nothing.
  if (update_ > 0 && --update_ == 0) stmt_.reset();
}

void TMUpdate::ExecSQL() {
  if (!connection_) throw EMDataError("Polecenie " + GetName() + " nie jest powiązane z bazą danych");
  SyncParams();
  std::lock_guard<std::recursive_mutex> gate(connection_->Gate());
  if (!stmt_) stmt_ = connection_->Prepare(sql_.GetText(), true);
  // Declared after the gate, so it is destroyed first and the statement is reset while the
  // connection is still locked, also when a bind or step raises.
  struct Cleanup {
    TMUpdate* u;
    ~Cleanup() {
      if (u->stmt_) u->stmt_->Reset();
      if (u->update_ == 0) u->stmt_.reset();
    }
  } cleanup{this};
  for (int i = 0; i < stmt_->ParamCount(); ++i) {
    const std::string name = stmt_->ParamName(i);
    TMParam* p = params_.FindParam(name);
    // An assigned null is bound as null; only an unassigned parameter falls back to the field of
    // the same name.
    if (p && p->GetAssigned()) {
      stmt_->Bind(i, p->GetValue());
      continue;
    }
    TMField* f = dataSet_ ? dataSet_->FindField(name) : nullptr;
    if (!f) throw EMDataError("Brak wartości parametru " + name + " polecenia " + GetName());
    stmt_->Bind(i, f->GetValue());
  }
  // Any rows are stepped through and discarded, so the statement has finished before the count of
  // changes is read.
  while (stmt_->Step()) {
  }
  rowsAffected_ = stmt_->Changes();
}
