#pragma once
// The connection a query runs on: an abstract database connection with its
// prepared statements. The database layer supplies the implementation; the
// data package only steps statements and reads or binds values.
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// One value of a row or a parameter.
struct TMValue {
  enum Kind : uint8_t { Null, Integer, Float, Text };
  Kind kind = Null;
  union {
    int64_t i;
    double d;
  };
  std::string s;

  TMValue() : i(0) {}
  static TMValue OfInteger(int64_t v) {
    TMValue x;
    x.kind = Integer;
    x.i = v;
    return x;
  }
  static TMValue OfFloat(double v) {
    TMValue x;
    x.kind = Float;
    x.d = v;
    return x;
  }
  static TMValue OfText(std::string v) {
    TMValue x;
    x.kind = Text;
    x.s = std::move(v);
    return x;
  }
  bool IsNull() const { return kind == Null; }
  void SetNull() {
    kind = Null;
    i = 0;
    s.clear();
  }
  bool operator==(const TMValue& o) const;
};

// Every moment that reaches the database (a literal, a bound value, the
// server's clock) goes through this one conversion: whole milliseconds.
double MDateTimeToDB(TDateTime value);

class TMStatement {
public:
  virtual ~TMStatement() = default;
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int i) const = 0;
  // The declared type of a column that comes straight from a table ("" else).
  virtual std::string ColumnDeclType(int i) const = 0;
  // Named parameters (":Name"), numbered from 0; names without the colon.
  virtual int ParamCount() const = 0;
  virtual std::string ParamName(int i) const = 0;
  virtual void Bind(int i, const TMValue& v) = 0;
  // Runs to the next row: true while a row is ready. Raises on failure.
  virtual bool Step() = 0;
  // The value of column i of the ready row.
  virtual void Column(int i, TMValue& out) const = 0;
  // Ready to run again with new bindings.
  virtual void Reset() = 0;
  // Rows changed by the last run.
  virtual int Changes() const = 0;
};

class TMConnection {
public:
  virtual ~TMConnection() = default;
  // Prepares one statement of the system's dialect. withParams: ":Name"
  // parameters are bound values; without, a ":Name" left in the text raises.
  virtual std::unique_ptr<TMStatement> Prepare(const std::string& sql, bool withParams) = 0;
  // Runs exactly one statement: a text of several raises, so that no slip
  // in building it can run a statement of its own.
  virtual void Execute(const std::string& sql) = 0;
  // Runs every statement of a script the code owns; a failure leaves
  // nothing of it done.
  virtual void ExecuteScript(const std::string& sql) = 0;
  // Held for every statement and for a whole transaction, so that one
  // thread's work never mixes into another thread's transaction.
  virtual std::recursive_mutex& Gate() = 0;
  // The server kind by which SQL builders pick their dialect.
  virtual int ServerKind() const = 0;
};
