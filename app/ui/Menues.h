// The menus 128 (no document), 129 (document windows) and 142 (the plan
// view's context menu), the accelerator table 128, the recent-file entries
// of the file menu and the program's icons.
#pragma once

#include <wx/accel.h>
#include <wx/iconbndl.h>

struct CBefehl;
class wxMenu;
class wxMenuBar;

wxMenuBar* ErzeugeHauptMenue();
wxMenuBar* ErzeugeDokumentMenue();
// The plan view's context menu (menu 142, "Context 1"); the caller owns it.
wxMenu* ErzeugeKontextmenue();
wxAcceleratorTable ErzeugeTastenkuerzel();

// Puts the document manager's recent files in place of the entry
// "Letzte Datei" of the file menu (which stays, disabled, while there are
// none). Called when a menu bar is made and whenever the list changes, never
// while the menu opens: GTK has sized it by then.
void AktualisiereLetzteDateien(wxMenuBar* menue);
// The same for the menu bar of every frame and every document window.
void AktualisiereLetzteDateienUeberall();

// A command's status-line text and its tool tip; empty where it has none.
wxString StatusText(const CBefehl& befehl);
wxString QuickInfo(const CBefehl& befehl);

// The icons beside the program (res/Turnora16/32/48.png); empty when they
// are missing.
wxIconBundle LadeProgrammIcons();
