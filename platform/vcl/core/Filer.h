#pragma once
// A small filer of named integer values: an object's DefineProperties names
// its values, a TWriter stores them one record per object, a TReader hands
// them back to a new object in the same order.
#include "vcl/core/Classes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TReader;
class TWriter;

// The values of one object, in the order they were written.
struct TFilerRecord {
  std::vector<std::pair<std::string, int>> Values;
  // The value of Name, or null.
  const int* Find(const std::string& Name) const;
};
using TFilerData = std::vector<TFilerRecord>;

using TReaderProc = std::function<void(TReader* Reader)>;
using TWriterProc = std::function<void(TWriter* Writer)>;

class TFiler : public TObject {
public:
  // A value called Name: the reader runs ReadData when the record holds it,
  // the writer runs WriteData when HasData.
  virtual void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                              bool HasData) = 0;
  // The object the written one descends from (only differences are written), or null.
  TPersistent* GetAncestor() const { return ancestor_; }
  void SetAncestor(TPersistent* v) { ancestor_ = v; }

private:
  TPersistent* ancestor_ = nullptr;
};

class TWriter : public TFiler {
public:
  explicit TWriter(TFilerData& Data) : data_(Data) {}
  // Appends a record with the object's defined values.
  void WriteObject(TPersistent* Instance);
  // Every item of the collection, one record each.
  void WriteCollection(TCollection* Collection);
  void WriteInteger(int Value);
  void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                      bool HasData) override;

private:
  TFilerData& data_;
  std::string name_;
};

class TReader : public TFiler {
public:
  explicit TReader(const TFilerData& Data) : data_(Data) {}
  // Gives the next record's values to the object; false when none is left.
  bool ReadObject(TPersistent* Instance);
  // Empties the collection and adds one item for every record left.
  void ReadCollection(TCollection* Collection);
  int ReadInteger();
  void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                      bool HasData) override;

private:
  const TFilerData& data_;
  size_t next_ = 0;
  const TFilerRecord* record_ = nullptr;
  int value_ = 0;
};
