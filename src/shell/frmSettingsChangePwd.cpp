/*
 * Lays out a form for setting a new password for the account named by gUserName, and saves it
 * through the users recordset. The constructor places the labels, the two masked boxes and the
 * image buttons, and wires Picture1 to the save and Picture2 to closing. LoadMenuForm opens a
 * fresh recordset from UsersRead each time the form loads. Picture1_Click reads that recordset, so
 * LoadMenuForm must run first.
 */
#include "shell/frmSettingsChangePwd.h"

#include <QFont>

#include "data/users.h"
#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/twips.h"
#include "globals.h"
#include "platform/ado.h"
#include "platform/msgbox.h"
#include "platform/system.h"
#include "platform/vbruntime.h"

frmSettingsChangePwd::frmSettingsChangePwd()
    : MenuForm({.caption = QStringLiteral("         Settings Change Password"), .height = 3675, .width = 6780}) {
  const QFont labelFont(QStringLiteral("Arial"), 10, QFont::Bold);
  Label1.setText(QStringLiteral("New Password"));
  Label2.setText(QStringLiteral("Confirm New Password"));
  for (QLabel* l : {&Label1, &Label2}) {
    l->setFont(labelFont);
    l->setStyleSheet(QStringLiteral("color: #8e3b52; background: transparent;"));
  }
  MoveTwips(&Label1, 840, 1080, 2280, 300);
  MoveTwips(&Label2, 840, 1620, 2280, 300);
  Label1.setBuddy(&txtPassword);
  Label2.setBuddy(&txtConfirmPassword);

  const QFont boxFont(QStringLiteral("Arial"), 9, QFont::Bold);
  for (QLineEdit* box : {&txtPassword, &txtConfirmPassword}) {
    box->setFont(boxFont);
    box->setEchoMode(QLineEdit::Password);
    // One "*" for each typed character.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  }
  MoveTwips(&txtPassword, 3240, 1050, 2055, 330);
  MoveTwips(&txtConfirmPassword, 3240, 1590, 2055, 330);
  // Tab goes from the new password box to the confirmation box.
  setTabOrder(&txtPassword, &txtConfirmPassword);

  MoveTwips(&Picture1, 2160, 2400, 870, 360);
  MoveTwips(&Picture2, 3720, 2400, 870, 360);
  MoveTwips(&Picture11, 5520, 1020, 765, 465);
  Label3.hide();

  connect(&Picture1, &ImageButton::Click, this, &frmSettingsChangePwd::Picture1_Click);
  connect(&Picture2, &ImageButton::Click, this, &frmSettingsChangePwd::Picture2_Click);
  PlaceMoviesAfterControls();
}

frmSettingsChangePwd::~frmSettingsChangePwd() = default;

std::vector<MenuPicture> frmSettingsChangePwd::MenuPictures() {
  return OkCancelPictures(&Picture1, &Picture2, &Label3, &Picture11, QStringLiteral("Enter your New Password Here!"));
}

// Label3 is hidden again on every load, and a new recordset replaces any earlier one; when
// OpenOrEnd fails, the method stops before giving focus.
void frmSettingsChangePwd::LoadMenuForm() {
  Label3.hide();

  MainRecordset = std::make_unique<Recordset>();
  if (!OpenOrEnd(*this, *MainRecordset, UsersRead())) return;
  txtPassword.setFocus(Qt::OtherFocusReason);
}

void frmSettingsChangePwd::Picture1_Click() {
  const QString title = QStringLiteral("Warning");
  // Each refusal may outlast the form (closed from another window meanwhile): its boxes are
  // touched only on a form still there.
  if (Trim(txtPassword.text()).isEmpty()) {
    if (FormMsgBox(this, QStringLiteral("Please Mentioned New Password"), vbCritical, title))
      txtPassword.setFocus(Qt::OtherFocusReason);
    return;
  }
  if (Trim(txtConfirmPassword.text()).isEmpty()) {
    if (FormMsgBox(this, QStringLiteral("Please Mentioned Confirm New Password"), vbCritical, title))
      txtConfirmPassword.setFocus(Qt::OtherFocusReason);
    return;
  }
  // The checks compare trimmed text, so " abc" and "abc" match, while the password stored is the
  // first box's text as typed.
  if (Trim(txtPassword.text()) != Trim(txtConfirmPassword.text())) {
    if (!FormMsgBox(this, QStringLiteral("Password Doesnt match! Please Type Correctly"), vbCritical, title)) return;
    txtPassword.clear();
    txtConfirmPassword.clear();
    txtPassword.setFocus(Qt::OtherFocusReason);
    return;
  }

  Recordset& rs = *MainRecordset;
  // If the user's row cannot be reached, the click ends with the form still open and nothing
  // written.
  if (!MoveToAccount(rs, gUserName)) return;

  try {
    ChangeAccountPassword(rs, txtPassword.text());
  } catch (const DbError& e) {
    // Not changed: the form stays open, so the user does not take the new password for saved.
    rs.CancelUpdate();
    MsgBox(e.Description());
    return;
  }
  // The form closes only after the change has gone through without a DbError.
  CloseForm();
}

// Cancel closes the form without touching the recordset.
void frmSettingsChangePwd::Picture2_Click() { CloseForm(); }
