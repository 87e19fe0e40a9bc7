#pragma once
// The connection to a PostgreSQL server over libpq: statements of the
// system's dialect are translated for the server before they run (the server
// functions they need are created with the schema, Pgschema). Transactions
// are serializable: a program whose work collides with another program's
// (the same rows changed, the same key added after both looked for it) gets
// ETRVBladBazy KonfliktZapisu and its whole transaction rolls back. A statement that fails inside a transaction ends it: the commit then
// refuses and rolls back, so nothing is half applied. The session keeps the
// local time zone of this machine, so getdate() is the local TDateTime.
#include "trvdb/Trvpolacz.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

struct pg_conn;
struct pg_result;

class TTRVPolaczeniePostgreSQL : public TTRVPolaczenie {
public:
  // Connects to the database a "postgresql://" address names; raises
  // ETRVBladBazy BladSerwera when the server does not answer, NieBazaProgramu
  // when the database has no schema of the programs (nowa: an empty database
  // is wanted instead, PlikIstnieje when it has one).
  explicit TTRVPolaczeniePostgreSQL(const std::string& adres, bool nowa = false);
  ~TTRVPolaczeniePostgreSQL() override;

  std::unique_ptr<TMStatement> Prepare(const std::string& sql, bool withParams) override;
  void Execute(const std::string& sql) override;
  void ExecuteScript(const std::string& sql) override;
  std::recursive_mutex& Gate() override { return gate_; }
  int ServerKind() const override { return 1; }

  void ExecuteNative(const std::string& sql) override;
  int64_t LastInsertId() const override;
  void RozpocznijTransakcje() override;
  void ZatwierdzTransakcje() override;
  void WycofajTransakcje() override;
  int64_t ZapisaneWiersze() const override { return zapisane_.load(); }

  // Reads the names of the identity columns and the spelling of the schema's
  // names again (after the schema was built on this connection).
  void WczytajSlownik();

private:
  // A "create trigger" or "create table" of the schema's shape or a "drop
  // trigger N", run as
  // the server takes it; false for any other statement.
  bool Wyzwalacze(const std::string& sql);
  friend class TTRVZapytaniePG;
  // Text columns with a width (a database made before) become plain texts.
  void PoszerzKolumnyTekstu();
  // Runs one translated statement; params are text values or null. Raises
  // on failure (after noting it). The result is the caller's.
  pg_result* Run(const std::string& sql, const std::string& native, const std::vector<const char*>& values,
                 const std::vector<unsigned>& types);
  [[noreturn]] void Raise(const std::string& sql, pg_result* res);
  [[noreturn]] void RaiseText(const std::string& sql, const std::string& message);
  void Report(const std::string& sql, const std::string& blad);
  // The statement in the server's dialect; a refused text is noted and raised.
  std::string Translate(const std::string& sql, bool withParams, std::vector<std::string>* params);
  void NoteInsert(int64_t id);
  // The insert's identity column ("" when the table has none).
  std::string IdentityOf(std::string_view native) const;
  // The spelling of a result column's name.
  std::string Spelling(const std::string& lower, const std::string& sql) const;

  // Counts the rows a successful write changed.
  void PoliczZapisane(pg_result* r);

  std::string adres_;
  pg_conn* conn_ = nullptr;
  std::atomic<int64_t> zapisane_{0};
  std::recursive_mutex gate_;
  bool inTx_ = false;
  bool doomed_ = false;
  std::string doomReason_;
  mutable std::mutex idsMutex_;
  std::map<std::thread::id, int64_t> lastIds_;
  std::unordered_map<std::string, std::string> identity_;  // table -> column, lower case
  std::unordered_map<std::string, std::string> names_;     // lower case -> the schema's spelling
};
