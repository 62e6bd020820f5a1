/*
 * Event_Open loads the preferences record "Global", fills in missing keys from the defaults or
 * writes the defaults on a first start, and then sets the option controls from that record. It
 * then makes one full-screen pattern window per attached screen and fills the preview. Each option
 * handler passes its new value to StoreOption, which puts it in the record and saves the whole
 * file. While settingOptions_ is on, StoreOption does nothing, so control changes made during
 * Event_Open never write.
 */
#include "control/wMain.h"

#include "app/Globals.h"
#include "control/MakerSite.h"
#include "framework/application.h"
#include "framework/controls/check_box.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/static_text.h"
#include "framework/msgbox.h"
#include "framework/screens.h"
#include "framework/strings.h"
#include "framework/timer.h"
#include "patterns/cPatternCanvas.h"
#include "patterns/wPattern.h"
#include "prefs/cPreferences.h"

namespace {

// The record "Global" as a first start writes it, key by key in this order.
fw::Ref<fw::Dictionary> DefaultGlobalPrefs() {
  auto d = fw::New<fw::Dictionary>();
  d->Value("AllTests", false);
  d->Value("ShowHelp", true);
  d->Value("FontSize", std::int32_t{12});
  d->Value("OverscanUsePixels", false);
  d->Value("Sound", true);
  return d;
}

// Keeps a flag on for as long as it lives, also when what it guards throws.
struct FlagOn {
  bool& flag;
  explicit FlagOn(bool& f) : flag(f) { flag = true; }
  ~FlagOn() { flag = false; }
  FlagOn(const FlagOn&) = delete;
  FlagOn& operator=(const FlagOn&) = delete;
};

// The whole record is written on every save, not just the key that changed.
void SaveGlobal() { Globals::Prefs->SetAndSave("Global", Globals::GlobalPrefs); }

}  // namespace

void wMain::Event_Open() {
  Globals::PatternKind = "ColWhite";
  Globals::Prefs = fw::New<cPreferences>("Quarvel");
  Globals::GlobalPrefs = Globals::Prefs->GetData("Global");
  if (Globals::GlobalPrefs) {
    // A record without "Sound" counts as old: it gets all three newer keys, overwriting any
    // FontSize it held. Nothing is saved here; the file changes only on a later option change.
    if (OldPreferences()) {
      Globals::GlobalPrefs->Value("FontSize", std::int32_t{12});
      Globals::GlobalPrefs->Value("OverscanUsePixels", false);
      Globals::GlobalPrefs->Value("Sound", true);
    }
    // A record damaged or written elsewhere may lack a key: it gets the default and the start
    // goes on.
    const fw::Ref<fw::Dictionary> defaults = DefaultGlobalPrefs();
    for (std::int32_t i = 0; i < defaults->Count(); ++i)
      if (!Globals::GlobalPrefs->HasKey(defaults->Key(i)))
        Globals::GlobalPrefs->Value(defaults->Key(i), defaults->Value(defaults->Key(i)));
  } else {
    // First start: the defaults are saved at once, so the next start finds a record.
    Globals::GlobalPrefs = DefaultGlobalPrefs();
    SaveGlobal();
  }

  {
    // The block scope turns the flag off again right after the controls are set, before the
    // windows are made.
    const FlagOn quiet(settingOptions_);
    SetOptionControls();
  }

  const std::int32_t screens = fw::ScreenCount();
  // A negative screen count gives an empty list instead of a huge size.
  TestWindow.assign(static_cast<std::size_t>(std::max(screens, 0)), nullptr);
  for (std::int32_t i = 0; i < screens; ++i) {
    if (i == 0) {
      // Window 0 is the default instance, which this call creates; the others are new windows.
      // Each is only placed and made full-screen here, and none is shown.
      wPattern();
      TestWindow[0] = fw::RefCast<class wPattern>(fw::FindDefaultWindow(typeid(class wPattern)));
    } else {
      TestWindow[static_cast<std::size_t>(i)] = fw::NewWindow<class wPattern>();
    }
    class wPattern& w = *TestWindow[static_cast<std::size_t>(i)];
    w.PlaceOn(i);
    w.MenuBarVisible(false);
    w.FullScreen(true);
  }

  Find<fw::Timer>("tiRefresh")->Mode(2);
  EnableDisable();
  // The preview shows the current pattern from the start, not an empty box.
  Find<cPatternCanvas>("cvPattern")->Make(Globals::ActiveScreen, Globals::PatternKind);
}

// The option controls as the record "Global" says.
void wMain::SetOptionControls() {
  const fw::Dictionary& prefs = *Globals::GlobalPrefs;
  Find<fw::CheckBox>("cbAllTests")->Value(fw::VariantToBool(prefs.Value("AllTests")));
  Find<fw::CheckBox>("cbShowHelp")->Value(fw::VariantToBool(prefs.Value("ShowHelp")));
  Find<fw::CheckBox>("cbSound")->Value(fw::VariantToBool(prefs.Value("Sound")));
  // Index 1 means pixels; pmOverscan_Change maps any index other than 0 back to true.
  Find<fw::PopupMenu>("pmOverscan")->ListIndex(fw::VariantToBool(prefs.Value("OverscanUsePixels")) ? 1 : 0);
  const fw::Ref<fw::PopupMenu> fontSize = Find<fw::PopupMenu>("pmFontSize");
  const double size = fw::VariantToDouble(prefs.Value("FontSize"));
  // A size that matches no list item leaves the popup's selection as it was.
  for (std::int32_t i = 0; i < fontSize->ListCount(); ++i) {
    if (fw::Val(fontSize->List(i)) == size) {
      fontSize->ListIndex(i);
      break;
    }
  }
}

bool wMain::OldPreferences() {
  // A missing key shows up as an exception from Value, so true means "Sound" is absent.
  try {
    Globals::GlobalPrefs->Value("Sound");
    return false;
  } catch (const fw::KeyNotFoundException&) {
    return true;
  }
}

void wMain::EnableDisable() {
  // This only ever disables the box; nothing here enables it again.
  if (fw::ScreenCount() < 2) Find<fw::CheckBox>("cbAllMonitors")->Enabled(false);
}

void wMain::StoreOption(const std::string& key, fw::Variant value) {
  if (settingOptions_) return;
  Globals::GlobalPrefs->Value(key, std::move(value));
  SaveGlobal();
}

void wMain::cbAllTests_Action() { StoreOption("AllTests", Find<fw::CheckBox>("cbAllTests")->Value()); }

void wMain::cbShowHelp_Action() { StoreOption("ShowHelp", Find<fw::CheckBox>("cbShowHelp")->Value()); }

void wMain::cbSound_Action() { StoreOption("Sound", Find<fw::CheckBox>("cbSound")->Value()); }

void wMain::pmOverscan_Change() { StoreOption("OverscanUsePixels", Find<fw::PopupMenu>("pmOverscan")->ListIndex() != 0); }

// The stored number is parsed from the item's text, the same way SetOptionControls reads the list
// items when it matches them.
void wMain::pmFontSize_Change() { StoreOption("FontSize", fw::Val(Find<fw::PopupMenu>("pmFontSize")->Text())); }

void wMain::stVersion_Open() { Find<fw::StaticText>("stVersion")->Caption("V. " + fw::ShortVersion()); }

void wMain::pbVelostra_Action() { fw::ShowURL(kMakerSite); }
