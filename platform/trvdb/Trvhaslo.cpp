/*
 * Hashes passwords with libsodium, keeps the hashes in Uzytkownik.Haslo and asks for the password
 * before a service operation. That check reads the stored hash, calls the installed question and
 * verifies the answer; it returns normally when the password fits or the user has none, and raises
 * otherwise. The question is shared by the whole process under pytanieMutex, while statements run
 * under the connection's gate.
 */
#include "trvdb/Trvhaslo.h"

#include "qx7data/Mconnect.h"
#include "qx7tools/Mexcept.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <sodium.h>

#include <mutex>

namespace {

std::mutex pytanieMutex;
TTRVPytanieOHaslo pytanieOHaslo;

void InicjujSodium() {
  // Repeated calls are fine: sodium_init gives 1 when the library is already set up, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw ETRVBladBazy(ETRVBladBazy::BladSQL, "", "libsodium");
}

// The stored hash of a user; false when the user has none (NULL or blank).
bool ZapisanyHash(TMConnection* c, int uzId, std::string& hash) {
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare("select Haslo from Uzytkownik where UzId = :UzId", true);
  st->Bind(0, TMValue::OfInteger(uzId));
  hash.clear();
  if (!st->Step()) return false;
  TMValue v;
  st->Column(0, v);
  if (v.kind != TMValue::Text) return false;
  hash = v.s;
  return !Trim(hash).empty();
}

// A password as it is hashed and checked: without its leading and trailing
// blanks, on both sides alike; the copy is wiped when it goes.
struct HasloBezOdstepow {
  std::string s;
  explicit HasloBezOdstepow(const AnsiString& haslo) : s(Trim(haslo)) {}
  ~HasloBezOdstepow() { sodium_memzero(s.data(), s.size()); }
};

}  // namespace

AnsiString HaszujHasloUzytkownika(const AnsiString& haslo) {
  InicjujSodium();
  HasloBezOdstepow h(haslo);
  char hash[crypto_pwhash_STRBYTES];
  // A fresh salt goes into every hash, so hashing one password twice gives two texts; compare with
  // crypto_pwhash_str_verify, not by equality.
  if (crypto_pwhash_str(hash, h.s.data(), h.s.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw ETRVBladBazy(ETRVBladBazy::BladSQL, "", "crypto_pwhash_str: brak pamięci");
  return hash;
}

bool SprawdzHasloUzytkownika(const AnsiString& haslo, const AnsiString& zapisany) {
  InicjujSodium();
  const std::string hash = Trim(zapisany);
  // crypto_pwhash_STRBYTES counts the closing zero, so a text of that length cannot be a hash.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  HasloBezOdstepow h(haslo);
  return crypto_pwhash_str_verify(hash.c_str(), h.s.data(), h.s.size()) == 0;
}

TTRVPytanieOHaslo UstawPytanieOHaslo(TTRVPytanieOHaslo pytanie) {
  std::lock_guard<std::mutex> lock(pytanieMutex);
  std::swap(pytanieOHaslo, pytanie);
  return pytanie;
}

void TTRVBazaDanych::ZapiszHasloUzytkownika(int uzId, const AnsiString& haslo) {
  const AnsiString hash = HaszujHasloUzytkownika(haslo);
  TMConnection* c = GetPolaczenie();
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare("update Uzytkownik set Haslo = :Haslo where UzId = :UzId", true);
  st->Bind(0, TMValue::OfText(hash));
  st->Bind(1, TMValue::OfInteger(uzId));
  while (st->Step()) {
  }
}

bool TTRVBazaDanych::CzyUzytkownikMaHaslo(int uzId) {
  std::string hash;
  return ZapisanyHash(GetPolaczenie(), uzId, hash);
}

bool TTRVBazaDanych::SprawdzHasloUzytkownika(int uzId, const AnsiString& haslo) {
  std::string hash;
  if (!ZapisanyHash(GetPolaczenie(), uzId, hash)) return false;
  // The leading :: reaches the free function; without it the name would find this class's own
  // method.
  return ::SprawdzHasloUzytkownika(haslo, hash);
}

void TTRVBazaDanych::WeryfikacjaHaslaPrzedOperacjaSerwisowa(int operacja) {
  // A user without a password is not asked.
  if (!CzyUzytkownikMaHaslo(GetUzId())) return;
  TTRVPytanieOHaslo pytanie;
  {
    std::lock_guard<std::mutex> lock(pytanieMutex);
    // Copied out so that the lock is not held while a person answers; a question that called
    // UstawPytanieOHaslo would otherwise block on this mutex.
    pytanie = pytanieOHaslo;
  }
  if (!pytanie) throw ETRVBladBazy(ETRVBladBazy::BrakPytaniaOHaslo);
  AnsiString haslo;
  if (!pytanie(operacja, GetIdentyfikatorUzytkownika(), haslo)) throw EAbort("");
  const bool zgodne = SprawdzHasloUzytkownika(GetUzId(), haslo);
  std::fill(haslo.begin(), haslo.end(), '\0');
  if (!zgodne) throw ETRVBladBazy(ETRVBladBazy::ZleHaslo);
}
