/*
 * Lets the user pick the days on which a doctor is available, for a doctor form that is waiting on
 * it. LookUp disables the calling form and records it as the picker's caller. If another caller
 * already has the picker open, LookUp only shows a message and brings the picker forward.
 * Form_Load lists "All Days" and the seven weekdays and empties the doctor's day box. The OK
 * picture writes the joined selection into that box. Unloading the picker re-enables the caller
 * and hands the hot keys back to it.
 */
#include "masters/frmAvailableDays.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "framework/formbox.h"
#include "framework/formdesign.h"
#include "framework/trimpicture.h"
#include "framework/twips.h"
#include "globals.h"
#include "masters/frmAddDoctorDetail.h"
#include "platform/msgbox.h"
#include "platform/vbruntime.h"

namespace {
// "All Days" comes first, so AvailableDaysText meets it before any single day.
const char* const kEntries[] = {"All Days", "Sunday",   "Monday", "Tuesday",
                                "Wednesday", "Thursday", "Friday", "Saturday"};
const QString kAllDays = QStringLiteral("All Days");

// Who asked, for the picker that is being made: its load already writes to the caller.
QPointer<VbForm> gPendingCaller;

// An MDI child window is made the area's active subwindow, and a top-level window is activated
// directly.
void BringToFront(VbForm* form) {
  QWidget* w = form->FormWindow();
  w->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  } else {
    w->activateWindow();
  }
}
}  // namespace

// Joins the selected entries with commas, in list order; an entry that has no flag in selected
// counts as not chosen. For example, with Monday and Friday selected the result is
// "Monday,Friday".
QString AvailableDaysText(const QStringList& entries, const std::vector<bool>& selected) {
  QString text;
  for (int i = 0; i < entries.size() && std::size_t(i) < selected.size(); ++i) {
    if (!selected[std::size_t(i)]) continue;
    // "All Days" overrides every other pick and yields all seven days at once.
    if (entries[i] == kAllDays) return QStringLiteral("Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday");
    // The comma goes only between entries, never before the first one.
    text += (Trim(text).isEmpty() ? QString() : QStringLiteral(",")) + entries[i];
  }
  return text;
}

frmAvailableDays::frmAvailableDays() {
  // The caller that LookUp left in gPendingCaller is taken over here and the global is cleared, so
  // a later picker cannot inherit it.
  callerForm_ = gPendingCaller;
  gPendingCaller = nullptr;
  MoveTwips(&List1, 360, 600, 1935, 2205);
  List1.setSelectionMode(QAbstractItemView::MultiSelection);
  List1.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
  MoveTwips(&Picture1, 600, 3000, 885, 465);
  Picture1.setHoverImage(QStringLiteral("ok"), &Label3);
  Label3.hide();
  connect(&Picture1, &ImageButton::Click, this, [this] { Picture1_Click(); });
  connect(&ShockwaveFlash2, &FlashMovie::FSCommand, this, &frmAvailableDays::ShockwaveFlash2_FSCommand);
}

frmAvailableDays::~frmAvailableDays() = default;

void frmAvailableDays::LookUp(VbForm* Caller) {
  frmAvailableDays* loaded = LoadedForm<frmAvailableDays>();
  // The picker is free when it is not loaded or has no caller. The new caller is then disabled and
  // claims the picker, directly if the picker is loaded or through gPendingCaller if the picker is
  // still to be made.
  if (!loaded || !loaded->callerForm_) {
    if (Caller) Caller->FormWindow()->setEnabled(false);
    if (loaded)
      loaded->callerForm_ = Caller;
    else
      gPendingCaller = Caller;
  } else if (!FormMsgBox(loaded, QStringLiteral("Days already in use.\r\nPlease complete prvious request."))) {
    return;  // the picker was closed while the message was up: nothing is left to bring forward
  }
  frmAvailableDays* picker = loaded ? loaded : LoadForm<frmAvailableDays>();
  // The pending caller is cleared even when LoadForm did not build a picker.
  gPendingCaller = nullptr;
  if (picker && picker->IsLoaded()) {
    picker->Show();
    BringToFront(picker);
  }
}

frmAddDoctorDetail* frmAvailableDays::doctorForm() const {
  return qobject_cast<frmAddDoctorDetail*>(callerForm_.data());
}

void frmAvailableDays::Form_Load() {
  DesignForm(this, &ShockwaveFlash1, &ShockwaveFlash2, &ShockwaveFlash3, 4125, 2640, QStringLiteral(" Days"),
             &Image1);
  CenterForm();
  gActiveForm = this;
  for (const char* e : kEntries) List1.addItem(QLatin1String(e));
  List1.raise();
  Picture1.setPicture(QStringLiteral("\\ok.gif"));
  // Shaped to its picture like every other image button, so no white box shows around it.
  TrimPictureBox(&Picture1);
  Picture1.raise();
  // Every opening starts from an empty day list.
  if (frmAddDoctorDetail* doctor = doctorForm()) doctor->txtAvailabledays.clear();
}

void frmAvailableDays::Picture1_Click() {
  QStringList entries;
  std::vector<bool> selected;
  for (int i = 0; i < List1.count(); ++i) {
    entries << List1.item(i)->text();
    selected.push_back(List1.item(i)->isSelected());
  }
  if (frmAddDoctorDetail* doctor = doctorForm())
    doctor->txtAvailabledays.setPlainText(AvailableDaysText(entries, selected));
  // The picker hides first and then unloads, which runs Form_Unload and releases the caller.
  Hide();
  Unload();
}

void frmAvailableDays::ShockwaveFlash2_FSCommand(const QString& command, const QString& args) {
  (void)args;
  if (Trim(command).compare(QStringLiteral("Close"), Qt::CaseInsensitive) == 0) {
    Hide();
    Unload();
  }
}

void frmAvailableDays::Form_Unload(int& cancel) {
  (void)cancel;
  // The caller is restored only if it still exists.
  if (VbForm* caller = callerForm_.data()) {
    caller->FormWindow()->setEnabled(true);
    BringToFront(caller);
    // The caller's hot keys reach it again.
    gActiveForm = caller;
  }
  // The picker is left without a caller, so the next LookUp can claim it.
  callerForm_.clear();
}
