/*
 * Objects are written and read through the same DefineProperties call, where the writer stores
 * values and the reader looks them up by name. Records name no class, so reading must follow the
 * order of writing.
 */
#include "vcl/core/Filer.h"

const int* TFilerRecord::Find(const std::string& Name) const {
  for (const auto& [name, value] : Values)
    if (SameText(name, Name)) return &value;
  return nullptr;
}

void TWriter::WriteObject(TPersistent* Instance) {
  // A null object still leaves an empty record, which keeps the later ones in step.
  data_.emplace_back();
  if (Instance) Instance->DefineProperties(this);
}

void TWriter::WriteCollection(TCollection* Collection) {
  for (int i = 0; i < Collection->GetCount(); ++i) WriteObject(Collection->GetItem(i));
}

void TWriter::WriteInteger(int Value) {
  if (data_.empty()) data_.emplace_back();
  data_.back().Values.emplace_back(name_, Value);
}

void TWriter::DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                             bool HasData) {
  (void)ReadData;
  if (!HasData || !WriteData) return;
  // WriteInteger takes no name, so it is left here for the callback.
  name_ = Name;
  WriteData(this);
}

bool TReader::ReadObject(TPersistent* Instance) {
  if (next_ >= data_.size()) return false;
  record_ = &data_[next_++];
  if (Instance) Instance->DefineProperties(this);
  record_ = nullptr;
  return true;
}

void TReader::ReadCollection(TCollection* Collection) {
  Collection->BeginUpdate();
  try {
    Collection->Clear();
    while (next_ < data_.size()) ReadObject(Collection->Add());
  } catch (...) {
    Collection->EndUpdate();
    throw;
  }
  Collection->EndUpdate();
}

int TReader::ReadInteger() { return value_; }

void TReader::DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                             bool HasData) {
  (void)WriteData;
  (void)HasData;
  if (!record_ || !ReadData) return;
  const int* v = record_->Find(Name);
  // A value absent from the record leaves the object's own untouched, as ReadData is not run.
  if (!v) return;
  value_ = *v;
  ReadData(this);
}
