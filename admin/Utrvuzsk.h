#pragma once
// The users' services of a shop's contractor record (its users at the chain's
// head office): the links, the user list in the order of names, the marking
// in the user list window and the linking.

// Installs them in the contractor element (UstawUslugiUzytkownikowSklepu).
void ZainstalujUzytkownikowSklepow();
