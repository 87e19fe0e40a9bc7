-- Articles: the shops' copies of their articles (read only here; Artykul
-- itself is beside Towar).
CREATE TABLE SklepArtykul (
  SklepId INTEGER NOT NULL,
  SklepArtId INTEGER NOT NULL,
  ArtNazwa TEXT COLLATE PL,
  PRIMARY KEY (SklepId, SklepArtId)
);
