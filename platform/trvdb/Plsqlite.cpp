/*
 * Gives an SQLite connection the collation PL, a LIKE that follows it, and division and averaging
 * in the dialect's manner. TRVZarejestrujPL attaches the callbacks, which SQLite then calls while
 * statements run. What must last between rows lives in SQLite's own storage: the compiled LIKE
 * pattern as auxiliary data, the running average in the aggregate context.
 */
#include "trvdb/Plsqlite.h"

#include "trvdb/Plcoll.h"
#include "vcl/core/Utf8.h"

#ifdef TRV_ROZSZERZENIE_SQLITE
#include <sqlite3ext.h>
// Only declares the pointer to SQLite's routines; the extension's entry point must set it before
// TRVZarejestrujPL is called.
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string_view>

namespace {

void FreePattern(void* p) { delete static_cast<TRVWzorzecLike*>(p); }

void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
      (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
    sqlite3_result_null(ctx);
    return;
  }
  char32_t escape = 0;
  if (argc == 3) {
    std::u32string e = vcl::utf8::ToU32(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])));
    // Counted in characters, not bytes, so a letter of two bytes is a valid escape.
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE musi być jednym znakiem", -1);
      return;
    }
    escape = e[0];
  }
  // Null on a statement's first row, and whenever the pattern is not constant, since SQLite keeps
  // this data only for constant arguments.
  auto* pattern = static_cast<TRVWzorzecLike*>(sqlite3_get_auxdata(ctx, 0));
  std::unique_ptr<TRVWzorzecLike> own;
  if (!pattern) {
    own = std::make_unique<TRVWzorzecLike>(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), escape);
    pattern = own.get();
  }
  const unsigned char* t = sqlite3_value_text(argv[1]);
  // Matched before the pattern is handed over, because sqlite3_set_auxdata may free it at once.
  const bool r = pattern->Pasuje(std::string_view(reinterpret_cast<const char*>(t), sqlite3_value_bytes(argv[1])));
  // Kept for the next rows of the same statement.
  if (own) sqlite3_set_auxdata(ctx, 0, own.release(), FreePattern);
  sqlite3_result_int(ctx, r ? 1 : 0);
}

// No C++ exception may unwind through SQLite: it would leave the
// connection's mutex locked. LIKE reports it as an SQL error.
void FnLikeChroniona(sqlite3_context* ctx, int argc, sqlite3_value** argv) noexcept {
  try {
    FnLike(ctx, argc, argv);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  } catch (...) {
    sqlite3_result_error(ctx, "błąd funkcji LIKE", -1);
  }
}

int CollatePL(void*, int la, const void* a, int lb, const void* b) noexcept {
  try {
    return PorownajPL(std::string_view(static_cast<const char*>(a), la),
                      std::string_view(static_cast<const char*>(b), lb));
  } catch (...) {
    // A collation cannot fail: the bytes decide.
    const int r = std::memcmp(a, b, static_cast<size_t>(la < lb ? la : lb));
    return r != 0 ? r : la - lb;
  }
}

// avg as the dialect answers it: whole numbers give their whole average
// (cut toward zero), any fraction a fractional one; no value NULL.
struct Srednia {
  // SQLite supplies this struct as zeroed memory and no constructor runs, so all zeros must stay a
  // valid starting state for each field.
  long long calkowite = 0;
  double suma = 0;
  long long ile = 0;
  bool ulamkowe = false;
};

void FnSredniaKrok(sqlite3_context* ctx, int, sqlite3_value** argv) noexcept {
  auto* s = static_cast<Srednia*>(sqlite3_aggregate_context(ctx, sizeof(Srednia)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  const int typ = sqlite3_value_numeric_type(argv[0]);
  if (typ == SQLITE_NULL) return;
  ++s->ile;
  if (typ == SQLITE_INTEGER && !s->ulamkowe) {
    s->calkowite += sqlite3_value_int64(argv[0]);
    s->suma = static_cast<double>(s->calkowite);
  } else {
    // The first fraction moves the whole sum into suma, and later values stay on this path: 1, 2,
    // 2.5 give 3, then 5.5, averaged to about 1.83.
    if (!s->ulamkowe) s->suma = static_cast<double>(s->calkowite);
    s->ulamkowe = true;
    s->suma += sqlite3_value_double(argv[0]);
  }
}

void FnSredniaKoniec(sqlite3_context* ctx) noexcept {
  // Size 0 allocates nothing, so a group without rows yields null here; ile is 0 when there were
  // only NULLs.
  auto* s = static_cast<Srednia*>(sqlite3_aggregate_context(ctx, 0));
  if (!s || s->ile == 0) return sqlite3_result_null(ctx);
  if (s->ulamkowe) return sqlite3_result_double(ctx, s->suma / static_cast<double>(s->ile));
  sqlite3_result_int64(ctx, s->calkowite / s->ile);
}

// a / b as the dialect answers it: whole numbers give the whole quotient
// (cut toward zero), a division by zero is an error, NULL gives NULL.
void FnDziel(sqlite3_context* ctx, int, sqlite3_value** argv) noexcept {
  const int ta = sqlite3_value_numeric_type(argv[0]), tb = sqlite3_value_numeric_type(argv[1]);
  if (ta == SQLITE_NULL || tb == SQLITE_NULL) return sqlite3_result_null(ctx);
  if (tb == SQLITE_INTEGER ? sqlite3_value_int64(argv[1]) == 0 : sqlite3_value_double(argv[1]) == 0.0)
    return sqlite3_result_error(ctx, "Dzielenie przez zero", -1);
  if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
    const sqlite3_int64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
    // The smallest integer divided by -1 does not fit 64 bits, so that one case falls through to
    // the double division.
    if (!(b == -1 && a == INT64_MIN)) return sqlite3_result_int64(ctx, a / b);
  }
  sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) / sqlite3_value_double(argv[1]));
}

}  // namespace

int TRVZarejestrujPL(sqlite3* db) {
  // INNOCUOUS keeps the functions usable in views and triggers when the connection does not trust
  // its schema.
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  int rc = sqlite3_create_collation_v2(db, "PL", SQLITE_UTF8, nullptr, CollatePL, nullptr);
  // Replacing like changes the LIKE operator itself; SQLite passes the pattern first, and the
  // three-argument form serves ESCAPE.
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "like", 2, det, nullptr, FnLikeChroniona, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "like", 3, det, nullptr, FnLikeChroniona, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "trv_dziel", 2, det, nullptr, FnDziel, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_create_function(db, "trv_avg", 1, det, nullptr, nullptr, FnSredniaKrok, FnSredniaKoniec);
  return rc;
}
