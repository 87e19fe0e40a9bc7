-- Row versions. Wersja of an element's row goes up with every write of the
-- row and of its child sets, whoever writes; a save compares the version it
-- read with the stored one inside its transaction.

CREATE TRIGGER UzytkownikWersja AFTER UPDATE ON Uzytkownik WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Uzytkownik SET Wersja = OLD.Wersja + 1 WHERE UzId = NEW.UzId; END;
CREATE TRIGGER WalutaWersja AFTER UPDATE ON Waluta WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Waluta SET Wersja = OLD.Wersja + 1 WHERE WalId = NEW.WalId; END;
CREATE TRIGGER KrajWersja AFTER UPDATE ON Kraj WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Kraj SET Wersja = OLD.Wersja + 1 WHERE KrajId = NEW.KrajId; END;
CREATE TRIGGER TowarWersja AFTER UPDATE ON Towar WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Towar SET Wersja = OLD.Wersja + 1 WHERE TowId = NEW.TowId; END;
CREATE TRIGGER KodWazonyWersja AFTER UPDATE ON KodWazony WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE KodWazony SET Wersja = OLD.Wersja + 1 WHERE KWId = NEW.KWId; END;
CREATE TRIGGER AsortWersja AFTER UPDATE ON Asort WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Asort SET Wersja = OLD.Wersja + 1 WHERE AsId = NEW.AsId; END;
CREATE TRIGGER ArtykulWersja AFTER UPDATE ON Artykul WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Artykul SET Wersja = OLD.Wersja + 1 WHERE ArtId = NEW.ArtId; END;
CREATE TRIGGER WzorzecWersja AFTER UPDATE ON Wzorzec WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Wzorzec SET Wersja = OLD.Wersja + 1 WHERE WzId = NEW.WzId; END;
CREATE TRIGGER GrupaTowWersja AFTER UPDATE ON GrupaTow WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE GrupaTow SET Wersja = OLD.Wersja + 1 WHERE GrId = NEW.GrId; END;
CREATE TRIGGER KategoriaWersja AFTER UPDATE ON Kategoria WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Kategoria SET Wersja = OLD.Wersja + 1 WHERE KatId = NEW.KatId; END;
CREATE TRIGGER ParametrWersja AFTER UPDATE ON Parametr WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Parametr SET Wersja = OLD.Wersja + 1 WHERE ParId = NEW.ParId; END;
CREATE TRIGGER KthParamWersja AFTER UPDATE ON KthParam WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE KthParam SET Wersja = OLD.Wersja + 1 WHERE KthParId = NEW.KthParId; END;
CREATE TRIGGER KontrahentWersja AFTER UPDATE ON Kontrahent WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Kontrahent SET Wersja = OLD.Wersja + 1 WHERE KontrId = NEW.KontrId; END;
CREATE TRIGGER HarmWpisWersja AFTER UPDATE ON HarmWpis WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE HarmWpis SET Wersja = OLD.Wersja + 1 WHERE HarmId = NEW.HarmId; END;
CREATE TRIGGER KasaWersja AFTER UPDATE ON Kasa WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Kasa SET Wersja = OLD.Wersja + 1 WHERE KasaId = NEW.KasaId; END;
CREATE TRIGGER ParagonWersja AFTER UPDATE ON Paragon WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Paragon SET Wersja = OLD.Wersja + 1 WHERE ParId = NEW.ParId; END;
CREATE TRIGGER JMWersja AFTER UPDATE ON JM WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE JM SET Wersja = OLD.Wersja + 1 WHERE JMId = NEW.JMId; END;
CREATE TRIGGER MagazynWersja AFTER UPDATE ON Magazyn WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Magazyn SET Wersja = OLD.Wersja + 1 WHERE MagId = NEW.MagId; END;
CREATE TRIGGER DokWersja AFTER UPDATE ON Dok WHEN NEW.Wersja = OLD.Wersja
BEGIN UPDATE Dok SET Wersja = OLD.Wersja + 1 WHERE DokId = NEW.DokId; END;

CREATE TRIGGER UprawnienieWersjaUzytkownikD AFTER INSERT ON Uprawnienie
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId = NEW.UzId; END;
CREATE TRIGGER UprawnienieWersjaUzytkownikP AFTER UPDATE ON Uprawnienie
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId IN (OLD.UzId, NEW.UzId); END;
CREATE TRIGGER UprawnienieWersjaUzytkownikU AFTER DELETE ON Uprawnienie
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId = OLD.UzId; END;
CREATE TRIGGER PowiazanieUzWersjaUzytkownikD AFTER INSERT ON PowiazanieUz
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId = NEW.UzId; END;
CREATE TRIGGER PowiazanieUzWersjaUzytkownikP AFTER UPDATE ON PowiazanieUz
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId IN (OLD.UzId, NEW.UzId); END;
CREATE TRIGGER PowiazanieUzWersjaUzytkownikU AFTER DELETE ON PowiazanieUz
BEGIN UPDATE Uzytkownik SET Wersja = Wersja + 1 WHERE UzId = OLD.UzId; END;
CREATE TRIGGER KursWalutyWersjaWalutaD AFTER INSERT ON KursWaluty
BEGIN UPDATE Waluta SET Wersja = Wersja + 1 WHERE WalId = NEW.WalId; END;
CREATE TRIGGER KursWalutyWersjaWalutaP AFTER UPDATE ON KursWaluty
BEGIN UPDATE Waluta SET Wersja = Wersja + 1 WHERE WalId IN (OLD.WalId, NEW.WalId); END;
CREATE TRIGGER KursWalutyWersjaWalutaU AFTER DELETE ON KursWaluty
BEGIN UPDATE Waluta SET Wersja = Wersja + 1 WHERE WalId = OLD.WalId; END;
CREATE TRIGGER KrajStawkaWersjaKrajD AFTER INSERT ON KrajStawka
BEGIN UPDATE Kraj SET Wersja = Wersja + 1 WHERE KrajId = NEW.KrajId; END;
CREATE TRIGGER KrajStawkaWersjaKrajP AFTER UPDATE ON KrajStawka
BEGIN UPDATE Kraj SET Wersja = Wersja + 1 WHERE KrajId IN (OLD.KrajId, NEW.KrajId); END;
CREATE TRIGGER KrajStawkaWersjaKrajU AFTER DELETE ON KrajStawka
BEGIN UPDATE Kraj SET Wersja = Wersja + 1 WHERE KrajId = OLD.KrajId; END;
CREATE TRIGGER KodDodWersjaTowarD AFTER INSERT ON KodDod
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = NEW.TowId; END;
CREATE TRIGGER KodDodWersjaTowarP AFTER UPDATE ON KodDod
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId IN (OLD.TowId, NEW.TowId); END;
CREATE TRIGGER KodDodWersjaTowarU AFTER DELETE ON KodDod
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = OLD.TowId; END;
CREATE TRIGGER TowWartoscWersjaTowarD AFTER INSERT ON TowWartosc
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = NEW.TowId; END;
CREATE TRIGGER TowWartoscWersjaTowarP AFTER UPDATE ON TowWartosc
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId IN (OLD.TowId, NEW.TowId); END;
CREATE TRIGGER TowWartoscWersjaTowarU AFTER DELETE ON TowWartosc
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = OLD.TowId; END;
CREATE TRIGGER NotatkiWersjaTowarD AFTER INSERT ON Notatki
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = NEW.TowId; END;
CREATE TRIGGER NotatkiWersjaTowarP AFTER UPDATE ON Notatki
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId IN (OLD.TowId, NEW.TowId); END;
CREATE TRIGGER NotatkiWersjaTowarU AFTER DELETE ON Notatki
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = OLD.TowId; END;
CREATE TRIGGER PowiazanieWersjaTowarD AFTER INSERT ON Powiazanie
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = NEW.TowId; END;
CREATE TRIGGER PowiazanieWersjaTowarP AFTER UPDATE ON Powiazanie
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId IN (OLD.TowId, NEW.TowId); END;
CREATE TRIGGER PowiazanieWersjaTowarU AFTER DELETE ON Powiazanie
BEGIN UPDATE Towar SET Wersja = Wersja + 1 WHERE TowId = OLD.TowId; END;
CREATE TRIGGER PrzydzialWersjaAsortD AFTER INSERT ON Przydzial
BEGIN UPDATE Asort SET Wersja = Wersja + 1 WHERE AsId = NEW.AsId; END;
CREATE TRIGGER PrzydzialWersjaAsortP AFTER UPDATE ON Przydzial
BEGIN UPDATE Asort SET Wersja = Wersja + 1 WHERE AsId IN (OLD.AsId, NEW.AsId); END;
CREATE TRIGGER PrzydzialWersjaAsortU AFTER DELETE ON Przydzial
BEGIN UPDATE Asort SET Wersja = Wersja + 1 WHERE AsId = OLD.AsId; END;
CREATE TRIGGER PozWzWersjaWzorzecD AFTER INSERT ON PozWz
BEGIN UPDATE Wzorzec SET Wersja = Wersja + 1 WHERE WzId = NEW.WzId; END;
CREATE TRIGGER PozWzWersjaWzorzecP AFTER UPDATE ON PozWz
BEGIN UPDATE Wzorzec SET Wersja = Wersja + 1 WHERE WzId IN (OLD.WzId, NEW.WzId); END;
CREATE TRIGGER PozWzWersjaWzorzecU AFTER DELETE ON PozWz
BEGIN UPDATE Wzorzec SET Wersja = Wersja + 1 WHERE WzId = OLD.WzId; END;
CREATE TRIGGER GrWartoscWersjaGrupaTowD AFTER INSERT ON GrWartosc
BEGIN UPDATE GrupaTow SET Wersja = Wersja + 1 WHERE GrId = NEW.GrId; END;
CREATE TRIGGER GrWartoscWersjaGrupaTowP AFTER UPDATE ON GrWartosc
BEGIN UPDATE GrupaTow SET Wersja = Wersja + 1 WHERE GrId IN (OLD.GrId, NEW.GrId); END;
CREATE TRIGGER GrWartoscWersjaGrupaTowU AFTER DELETE ON GrWartosc
BEGIN UPDATE GrupaTow SET Wersja = Wersja + 1 WHERE GrId = OLD.GrId; END;
CREATE TRIGGER KatParamWersjaKategoriaD AFTER INSERT ON KatParam
BEGIN UPDATE Kategoria SET Wersja = Wersja + 1 WHERE KatId = NEW.KatId; END;
CREATE TRIGGER KatParamWersjaKategoriaP AFTER UPDATE ON KatParam
BEGIN UPDATE Kategoria SET Wersja = Wersja + 1 WHERE KatId IN (OLD.KatId, NEW.KatId); END;
CREATE TRIGGER KatParamWersjaKategoriaU AFTER DELETE ON KatParam
BEGIN UPDATE Kategoria SET Wersja = Wersja + 1 WHERE KatId = OLD.KatId; END;
CREATE TRIGGER ParWartoscWersjaParametrD AFTER INSERT ON ParWartosc
BEGIN UPDATE Parametr SET Wersja = Wersja + 1 WHERE ParId = NEW.ParId; END;
CREATE TRIGGER ParWartoscWersjaParametrP AFTER UPDATE ON ParWartosc
BEGIN UPDATE Parametr SET Wersja = Wersja + 1 WHERE ParId IN (OLD.ParId, NEW.ParId); END;
CREATE TRIGGER ParWartoscWersjaParametrU AFTER DELETE ON ParWartosc
BEGIN UPDATE Parametr SET Wersja = Wersja + 1 WHERE ParId = OLD.ParId; END;
CREATE TRIGGER KthParWartoscWersjaKthParamD AFTER INSERT ON KthParWartosc
BEGIN UPDATE KthParam SET Wersja = Wersja + 1 WHERE KthParId = NEW.KthParId; END;
CREATE TRIGGER KthParWartoscWersjaKthParamP AFTER UPDATE ON KthParWartosc
BEGIN UPDATE KthParam SET Wersja = Wersja + 1 WHERE KthParId IN (OLD.KthParId, NEW.KthParId); END;
CREATE TRIGGER KthParWartoscWersjaKthParamU AFTER DELETE ON KthParWartosc
BEGIN UPDATE KthParam SET Wersja = Wersja + 1 WHERE KthParId = OLD.KthParId; END;
CREATE TRIGGER KontrOpisWersjaKontrahentD AFTER INSERT ON KontrOpis
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = NEW.KontrId; END;
CREATE TRIGGER KontrOpisWersjaKontrahentP AFTER UPDATE ON KontrOpis
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId IN (OLD.KontrId, NEW.KontrId); END;
CREATE TRIGGER KontrOpisWersjaKontrahentU AFTER DELETE ON KontrOpis
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = OLD.KontrId; END;
CREATE TRIGGER OsobaWersjaKontrahentD AFTER INSERT ON Osoba
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = NEW.KontrId; END;
CREATE TRIGGER OsobaWersjaKontrahentP AFTER UPDATE ON Osoba
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId IN (OLD.KontrId, NEW.KontrId); END;
CREATE TRIGGER OsobaWersjaKontrahentU AFTER DELETE ON Osoba
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = OLD.KontrId; END;
CREATE TRIGGER KthWartoscWersjaKontrahentD AFTER INSERT ON KthWartosc
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = NEW.KontrId; END;
CREATE TRIGGER KthWartoscWersjaKontrahentP AFTER UPDATE ON KthWartosc
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId IN (OLD.KontrId, NEW.KontrId); END;
CREATE TRIGGER KthWartoscWersjaKontrahentU AFTER DELETE ON KthWartosc
BEGIN UPDATE Kontrahent SET Wersja = Wersja + 1 WHERE KontrId = OLD.KontrId; END;
CREATE TRIGGER HarmCenyWersjaHarmWpisD AFTER INSERT ON HarmCeny
BEGIN UPDATE HarmWpis SET Wersja = Wersja + 1 WHERE HarmId = NEW.HarmId; END;
CREATE TRIGGER HarmCenyWersjaHarmWpisP AFTER UPDATE ON HarmCeny
BEGIN UPDATE HarmWpis SET Wersja = Wersja + 1 WHERE HarmId IN (OLD.HarmId, NEW.HarmId); END;
CREATE TRIGGER HarmCenyWersjaHarmWpisU AFTER DELETE ON HarmCeny
BEGIN UPDATE HarmWpis SET Wersja = Wersja + 1 WHERE HarmId = OLD.HarmId; END;
CREATE TRIGGER KasParWersjaKasaD AFTER INSERT ON KasPar
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId = NEW.KasaId; END;
CREATE TRIGGER KasParWersjaKasaP AFTER UPDATE ON KasPar
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId IN (OLD.KasaId, NEW.KasaId); END;
CREATE TRIGGER KasParWersjaKasaU AFTER DELETE ON KasPar
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId = OLD.KasaId; END;
CREATE TRIGGER PrzydzialWersjaKasaD AFTER INSERT ON Przydzial
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId = NEW.KasaId; END;
CREATE TRIGGER PrzydzialWersjaKasaP AFTER UPDATE ON Przydzial
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId IN (OLD.KasaId, NEW.KasaId); END;
CREATE TRIGGER PrzydzialWersjaKasaU AFTER DELETE ON Przydzial
BEGIN UPDATE Kasa SET Wersja = Wersja + 1 WHERE KasaId = OLD.KasaId; END;
CREATE TRIGGER PozParWersjaParagonD AFTER INSERT ON PozPar
BEGIN UPDATE Paragon SET Wersja = Wersja + 1 WHERE ParId = NEW.ParId; END;
CREATE TRIGGER PozParWersjaParagonP AFTER UPDATE ON PozPar
BEGIN UPDATE Paragon SET Wersja = Wersja + 1 WHERE ParId IN (OLD.ParId, NEW.ParId); END;
CREATE TRIGGER PozParWersjaParagonU AFTER DELETE ON PozPar
BEGIN UPDATE Paragon SET Wersja = Wersja + 1 WHERE ParId = OLD.ParId; END;
CREATE TRIGGER PozDokWersjaDokD AFTER INSERT ON PozDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = NEW.DokId; END;
CREATE TRIGGER PozDokWersjaDokP AFTER UPDATE ON PozDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId IN (OLD.DokId, NEW.DokId); END;
CREATE TRIGGER PozDokWersjaDokU AFTER DELETE ON PozDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = OLD.DokId; END;
CREATE TRIGGER DokKontrWersjaDokD AFTER INSERT ON DokKontr
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = NEW.DokId; END;
CREATE TRIGGER DokKontrWersjaDokP AFTER UPDATE ON DokKontr
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId IN (OLD.DokId, NEW.DokId); END;
CREATE TRIGGER DokKontrWersjaDokU AFTER DELETE ON DokKontr
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = OLD.DokId; END;
CREATE TRIGGER TekstDokWersjaDokD AFTER INSERT ON TekstDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = NEW.DokId; END;
CREATE TRIGGER TekstDokWersjaDokP AFTER UPDATE ON TekstDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId IN (OLD.DokId, NEW.DokId); END;
CREATE TRIGGER TekstDokWersjaDokU AFTER DELETE ON TekstDok
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = OLD.DokId; END;
CREATE TRIGGER TekstPozWersjaDokD AFTER INSERT ON TekstPoz
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = NEW.DokId; END;
CREATE TRIGGER TekstPozWersjaDokP AFTER UPDATE ON TekstPoz
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId IN (OLD.DokId, NEW.DokId); END;
CREATE TRIGGER TekstPozWersjaDokU AFTER DELETE ON TekstPoz
BEGIN UPDATE Dok SET Wersja = Wersja + 1 WHERE DokId = OLD.DokId; END;
