/*
 * Builds a database by running a folder's SQL files in name order, then gives the tables that
 * carry a change number the triggers that keep it. A server address hands the whole job to the
 * PostgreSQL builder; otherwise files and triggers go into a new SQLite file within one
 * transaction. TRVHoryzontZmian serves the reading side with the number from which the next read
 * must start.
 */
#include "trvdb/Trvschema.h"

#include "trvdb/Pgschema.h"
#include "trvdb/Pgconn.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<std::string> TRVPlikiSchematu(const std::string& katalog) {
  std::vector<std::string> pliki;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list through ec, which TRVUtworzBaze turns into
  // its exception.
  for (const auto& e : std::filesystem::directory_iterator(katalog, ec))
    if (e.is_regular_file() && e.path().extension() == ".sql") pliki.push_back(e.path().string());
  // The directory is walked in no set order. Names compare as text, so 10.sql runs before 2.sql.
  std::sort(pliki.begin(), pliki.end(), [](const std::string& a, const std::string& b) {
    return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
  });
  return pliki;
}

void TRVUtworzBaze(const std::string& plik, const std::string& katalogSchematu) {
  if (TRVCzyAdresSerwera(plik)) return TRVUtworzBazePostgreSQL(plik, katalogSchematu);
  const std::vector<std::string> pliki = TRVPlikiSchematu(katalogSchematu);
  if (pliki.empty()) throw ETRVBladBazy(ETRVBladBazy::BrakPlikuBazy, katalogSchematu + "/*.sql");
  bool utworzony = false;
  try {
    TTRVPolaczenieSQLite c(plik, true);
    // Set only once the constructor has succeeded, so the refusal of an existing file does not
    // make the handler below delete it.
    utworzony = true;
    c.ExecuteNative("BEGIN");
    for (const std::string& p : pliki) {
      std::ifstream f(p, std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      c.ExecuteNative(s.str());
    }
    // The names are collected first, and the inner block ends the query before the triggers change
    // the schema.
    std::vector<std::string> liczone;
    {
      auto st = c.Prepare("select m.name from sqlite_master m where m.type = 'table' and exists (select 1 from "
                          "pragma_table_info(m.name) i where i.name = 'NrZmiany' collate nocase)",
                          false);
      while (st->Step()) {
        TMValue v;
        st->Column(0, v);
        liczone.push_back(v.s);
      }
    }
    for (const std::string& t : liczone) c.ExecuteNative(TRVLicznikZmianSQLite(t));
    c.ExecuteNative("COMMIT");
  } catch (...) {
    if (utworzony) {
      std::error_code ec;
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(plik + suffix, ec);
    }
    throw;
  }
}

// With 7 the highest number, the written row gets 8. The update trigger fires only if NrZmiany
// stayed as it was, so its own update does not start it again; "is" also matches two nulls.
std::string TRVLicznikZmianSQLite(const std::string& t) {
  const std::string nastepny = "update " + t + " set NrZmiany = (select coalesce(max(NrZmiany), 0) + 1 from " + t +
                               ") where rowid = new.rowid;";
  return "create trigger trv_nr_zmiany_" + t + "_i after insert on " + t + " begin " + nastepny + " end;\n" +
         "create trigger trv_nr_zmiany_" + t + "_u after update on " + t +
         " when new.NrZmiany is old.NrZmiany begin " + nastepny + " end;\n";
}

std::string TRVLicznikZmianPostgreSQL(const std::string& t) {
  return "create trigger trv_nr_zmiany before insert or update on " + t +
         " for each row execute function trv_nr_zmiany();\n";
}

long long TRVHoryzontZmian(TTRVBazaDanych& baza, const std::string& tabela) {
  TMConnection* c = baza.GetPolaczenie();
  const bool serwer = dynamic_cast<TTRVPolaczeniePostgreSQL*>(c) != nullptr;
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  // With 41 the highest, SQLite answers 42; an empty table gives 1.
  auto st = c->Prepare(serwer ? std::string("select cast(cast(pg_snapshot_xmin(pg_current_snapshot()) as text) as bigint)")
                              : "select coalesce(max(NrZmiany), 0) + 1 from " + tabela,
                       false);
  TMValue v;
  if (st->Step()) st->Column(0, v);
  return v.kind == TMValue::Integer ? v.i : v.kind == TMValue::Float ? static_cast<long long>(v.d) : 0;
}
