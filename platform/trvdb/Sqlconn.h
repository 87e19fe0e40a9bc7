#pragma once
// The connection to an embedded SQLite database file: statements of the
// system's dialect are translated before they are prepared; the connection
// registers the collation PL, LIKE with SQL Server's rules and the server's
// functions (getdate, newid, dateadd, datediff, year, month, day). Opened
// serialized, in WAL mode with synchronous FULL (every commit is on disk
// when it returns; in WAL that is one sync of the log per commit) and a busy
// timeout. A statement text is translated and prepared once: a statement
// given back is kept, reset and without bindings, for the next Prepare or
// Execute of the same text (at most StatementCacheSize kept, the least
// recently used go first); literal values that the text's rows differ in
// are taken out as bound values first, so "where DokId = 5" and
// "where DokId = 6" share one statement; the lifted form of a text is kept
// by the exact text (at most LiftCacheSize), so a text run again is not
// lifted again.
// Every commit (of a transaction or of a statement on its own) first checks
// that the database file and its log (-wal) are still the files the
// connection opened (device and inode; SQLITE_FCNTL_HAS_MOVED for the
// database): another program that believed itself the last one may have
// checkpointed and deleted them. Then the commit is refused and rolled back
// (BazaPodmieniona), so nothing is committed into a log no one will read.
#include "trvdb/Trvpolacz.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class TTRVPolaczenieSQLite : public TTRVPolaczenie {
public:
  // Opens an existing database of the programs; raises ETRVBladBazy when the
  // file is missing (BrakPlikuBazy) or is no such database (NieBazaProgramu).
  // nowa: creates a new file instead, refusing one that exists (PlikIstnieje).
  explicit TTRVPolaczenieSQLite(const std::string& plik, bool nowa = false);
  ~TTRVPolaczenieSQLite() override;

  std::unique_ptr<TMStatement> Prepare(const std::string& sql, bool withParams) override;
  void Execute(const std::string& sql) override;
  void ExecuteScript(const std::string& sql) override;
  std::recursive_mutex& Gate() override { return gate_; }
  int ServerKind() const override { return 1; }

  // Runs SQLite's own text untranslated (the schema files).
  void ExecuteNative(const std::string& sql) override;
  // The id of the row that the calling thread inserted last (0: none).
  int64_t LastInsertId() const override;
  void RozpocznijTransakcje() override { ExecuteNative("BEGIN IMMEDIATE"); }
  void ZatwierdzTransakcje() override { ExecuteNative("COMMIT"); }
  // Nothing to undo when the database already ended the transaction itself
  // (a trigger's raise(rollback), a full disk): the caller's error stays.
  void WycofajTransakcje() override;
  const std::string& GetPlik() const { return plik_; }
  int64_t ZapisaneWiersze() const override;

  static constexpr std::size_t StatementCacheSize = 128;
  // Prepares that found their statement kept, and all prepares.
  std::size_t GetCacheHits() const;
  std::size_t GetPrepares() const;

  // The statements kept for reuse; shared with the statements handed out,
  // which outlive it safely (they then finalize themselves).
  struct StatementCache;
  // The lifted form of the texts last prepared, by their exact text.
  static constexpr std::size_t LiftCacheSize = 256;
  struct LiftCache;

  // The order of the collation PL the file's indexes are sorted in, kept
  // as the file's user_version: 1, the punctuation in the server's order
  // (files of before, 0, had it by code).
  static constexpr int PorzadekPL = 1;

private:
  friend class TTRVZapytanieSQLite;
  // Prepare; onlyOne: null for a text of several statements instead of the
  // error.
  std::unique_ptr<TMStatement> Prepare(const std::string& sql, bool withParams, bool onlyOne);
  void Report(const std::string& sql, const std::string& blad);
  void NoteInsert();
  void RegisterFunctions();
  // A file whose indexes an earlier order of the collation sorted is
  // reindexed once, and marked so.
  void PrzeindeksujPL();
  [[noreturn]] void Raise(const std::string& sql, const std::string& message);
  // The database file and the log are the files the connection has open.
  bool PlikiNaMiejscu();
  static int PrzedZatwierdzeniem(void* polaczenie);

  std::string plik_;
  sqlite3* db_ = nullptr;
  std::shared_ptr<StatementCache> cache_;
  std::unique_ptr<LiftCache> lifts_;
  std::recursive_mutex gate_;
  mutable std::mutex idsMutex_;
  std::map<std::thread::id, int64_t> lastIds_;
  // Rows the statements wrote themselves (their triggers' not counted).
  std::atomic<int64_t> zapisane_{0};
  // The log's name, device and inode as opened (WAL mode only).
  std::string plikLogu_;
  bool logZnany_ = false;
  unsigned long long logUrzadzenie_ = 0, logWezel_ = 0;
  // Set by a refused commit, for the error raised by the statement.
  std::atomic<bool> odmowa_{false};
};
