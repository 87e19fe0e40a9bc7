#pragma once
// TTRVPolaczenie: what the database object needs of a connection beyond the
// data package's interface: native statements, the last inserted id and the
// transaction commands. An SQLite file (Sqlconn) or a PostgreSQL server
// (Pgconn) implements it.
#include "qx7data/Mconnect.h"
#include "trvdb/Dialekt.h"

#include <cstdint>
#include <functional>
#include <string>

class TTRVPolaczenie : public TMConnection {
public:
  // Runs the engine's own text untranslated.
  virtual void ExecuteNative(const std::string& sql) = 0;
  // The id of the row that the calling thread inserted last (0: none).
  virtual int64_t LastInsertId() const = 0;
  // The transaction commands; the caller holds the gate.
  virtual void RozpocznijTransakcje() = 0;
  virtual void ZatwierdzTransakcje() = 0;
  virtual void WycofajTransakcje() = 0;
  // The rows written (inserted, updated or deleted) since the connection
  // was opened.
  virtual int64_t ZapisaneWiersze() const = 0;

  // Hears every statement run (blad empty) and every failure (with the
  // engine's message).
  std::function<void(const std::string& sql, const std::string& blad)> OnOperacja;

protected:
  // The kinds of the database's columns, read when it was opened.
  TRVRodzajeKolumn rodzaje_;
};

// A connection setting names a PostgreSQL server in either form libpq takes
// ("postgresql://...", "postgres://..." or keywords: "host=... dbname=...");
// anything else is a database file.
bool TRVCzyAdresSerwera(const std::string& polaczenie);
// The setting as it may be shown, or named in a key: a password in it reads
// "***", whatever its spelling.
std::string TRVPolaczenieDoPokazania(const std::string& polaczenie);
