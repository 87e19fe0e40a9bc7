#pragma once
// The import of fiscal receipts' lines into a document (a return, a
// complaint or an invoice). Its dialog comes later: until then both entries
// raise ETRVWDError 2029.
class TDmTRVDokument;
class TVelSetOfIntegers;

// The lines of the receipts whose ids paragony holds; kasaId the device, -1
// when they come from several.
bool ImportujParagonNaDokument(TDmTRVDokument* dokument, TVelSetOfIntegers* paragony, int kasaId);
// The same for one receipt: a fiscal printer's (zDrukarki) or a till's.
bool ImportujParagonNaDokumentZKasy(TDmTRVDokument* dokument, int id, bool zDrukarki, int kasaId);
