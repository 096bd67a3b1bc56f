/*
 * Builds the form for adding and editing employee records: thirteen labelled inputs laid out in
 * twips, key filters on the ID, name and number boxes, and a birth-date picker that fills the age
 * box. The shared record form drives the cycle: display fills the boxes from the current row,
 * ClearInputs empties them, ValidateSave checks them, and WriteColumns copies them back as one
 * Employee. Empty phone, e-mail and pager boxes are saved as "Not Available", and ModifyAccepted
 * empties them again so the next save asks anew.
 */
#include "masters/frmAddEmployeeDetail.h"

#include <QEvent>
#include <QFont>
#include <QSignalBlocker>

#include "data/employees.h"
#include "framework/formbox.h"
#include "framework/keyfilters.h"
#include "framework/listform.h"
#include "framework/tooltip.h"
#include "framework/trimpicture.h"
#include "framework/twips.h"
#include "masters/agetext.h"
#include "masters/frmViewEmployeeDetails.h"
#include "platform/msgbox.h"
#include "platform/system.h"
#include "platform/vbruntime.h"

namespace {
const QString kWarning = QStringLiteral("Warning");
// Saved in place of an absent phone, e-mail or pager number; ModifyAccepted compares trimmed box
// text with it to tell such boxes apart.
const QString kNotAvailable = QStringLiteral("Not Available");
// Every label has the same size and every box the same width; only box heights differ per row.
constexpr int kLabelWidth = 2295, kLabelHeight = 255, kBoxWidth = 2055;
}  // namespace

// Trims the stored text and tries the zero-padded form first, then the short form. For example
// "5/3/1980" fails "dd/MM/yyyy" and parses as "d/M/yyyy". If both fail, the date is invalid.
QDate EmployeeBirthDate(const QString& stored) {
  const QString text = Trim(stored);
  QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
  return d;
}

RecordFormConfig frmAddEmployeeDetail::EmployeeFormConfig() {
  RecordFormConfig c;
  c.caption = QString(24, QLatin1Char(' ')) + QStringLiteral("Add Employee Details");
  c.height = 8220;
  c.width = 13230;
  c.helpTip = QStringLiteral("Example : Nurses , Office Admin and Etc .. ");
  c.read = EmployeesRead();
  c.keyColumn = cols::SettingsEmployeeDetails::EmployeeID;
  c.refusalTitle = kWarning;
  c.hotKeys = false;
  c.keyBeforeTable = true;
  return c;
}

frmAddEmployeeDetail::frmAddEmployeeDetail() : RecordForm(EmployeeFormConfig()) {
  setWindowTitle(QStringLiteral("Settings Employee Details"));
  QFont labelFont(QStringLiteral("Arial"));
  labelFont.setPointSizeF(9.75);
  labelFont.setBold(true);
  const QFont boxFont(QStringLiteral("Arial"), 9, QFont::Bold);

  // Each row pairs a label with its box at one top. The left column starts at 1800/4200 and the
  // right at 7200/9600, with tops 360 apart. The address box is 645 high, so from 2040 it reaches
  // 2685 and takes the 2400 slot, which is why Email Id sits at 2760.
  const struct {
    QLabel* label;
    const char* text;
    int left, top;
    QWidget* box;
    int boxLeft, boxHeight;
  } rows[] = {
      {&Label8, "Employee Id", 1800, 1320, &txtEmployeeID, 4200, 330},
      {&Label9, "First Name", 1800, 1680, &txtFirstName, 4200, 330},
      {&Label4, "Last Name", 1800, 2040, &txtLastName, 4200, 330},
      {&Label5, "Sex", 1800, 2400, &cmbSex, 4200, 315},
      {&Label1, "Mobile Phone", 1800, 2760, &txtMobilePhone, 4200, 330},
      {&Label2, "Home Phone", 1800, 3120, &txtHomePhone, 4200, 330},
      {&Label6, "Date Of Birth", 1800, 3480, &DTPicker1, 4200, 325},
      {&Label7, "Age", 7200, 1320, &txtAge, 9600, 330},
      {&Label16, "Pager Number", 7200, 1680, &txtPagerNumber, 9600, 330},
      {&Label17, "Address", 7200, 2040, &txtAddress, 9600, 645},
      {&Label14, "Email Id", 7200, 2760, &txtEmailId, 9600, 285},
      {&Label15, "Employee Type", 7200, 3120, &txtEmployeeType, 9600, 330},
      {&Label12, "Qualification", 7200, 3480, &txtQualification, 9600, 330},
  };
  for (const auto& r : rows) {
    r.label->setText(QLatin1String(r.text));
    r.label->setFont(labelFont);
    r.label->setStyleSheet(QStringLiteral("color: #8e3b52; background: transparent;"));
    MoveTwips(r.label, r.left, r.top, kLabelWidth, kLabelHeight);
    // The buddy makes the label's mnemonic move focus to its box.
    r.label->setBuddy(r.box);
    r.box->setFont(boxFont);
    MoveTwips(r.box, r.boxLeft, r.top, kBoxWidth, r.boxHeight);
  }
  // Tab goes down the left column and then down the right, in table order.
  for (std::size_t i = 0; i + 1 < std::size(rows); ++i) setTabOrder(rows[i].box, rows[i + 1].box);
  // Indexed in step with rows, so the two arrays must keep the same length and order.
  const char* const names[] = {"txtEmployeeID", "txtFirstName",   "txtLastName", "cmbSex",         "txtMobilePhone",
                               "txtHomePhone",  "DTPicker1",      "txtAge",      "txtPagerNumber", "txtAddress",
                               "txtEmailId",    "txtEmployeeType", "txtQualification"};
  for (std::size_t i = 0; i < std::size(rows); ++i) rows[i].box->setObjectName(QLatin1String(names[i]));
  // Without this, Tab would insert a tab character into the address instead of moving to the
  // e-mail box.
  txtAddress.setTabChangesFocus(true);

  // Typing is allowed, but typed text is never added to the list; index -1 starts with nothing
  // chosen.
  cmbSex.setEditable(true);
  cmbSex.setInsertPolicy(QComboBox::NoInsert);
  cmbSex.addItem(QStringLiteral("Male"));
  cmbSex.addItem(QStringLiteral("Female"));
  cmbSex.setCurrentIndex(-1);

  DTPicker1.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  DTPicker1.setCalendarPopup(true);
  // The result is dropped here. It only matters when ValidateSave calls the handler itself.
  OnDateChange(DTPicker1, [this] { (void)DTPicker1_Change(); });

  WireKeyPress(&txtEmployeeID, [this](int& k) { k = NumberOnlyKeyPress(&txtEmployeeID, k, false); });
  WireKeyPress(&txtFirstName, [this](int& k) { k = NameOnlyKeyPress(&txtFirstName, k); });
  WireKeyPress(&txtLastName, [this](int& k) { k = NameOnlyKeyPress(&txtLastName, k); });
  WireKeyPress(&cmbSex, [this](int& k) { k = AutoCompleteKeyPress(&cmbSex, k, false); });
  WireKeyPress(&txtMobilePhone, [this](int& k) { k = NumberOnlyKeyPress(&txtMobilePhone, k, false); });
  WireKeyPress(&txtHomePhone, [this](int& k) { k = NumberOnlyKeyPress(&txtHomePhone, k, false); });
  WireKeyPress(&txtPagerNumber, [this](int& k) { k = NumberOnlyKeyPress(&txtPagerNumber, k, false); });
  txtEmailId.installEventFilter(this);

  // The record bar.
  MoveTwips(&Picture5, 2880, 4920, 1245, 465);
  const int commandLefts[] = {4920, 7080, 9240};
  // RecordButton indices 6 to 8 sit in one row, 2160 twips apart.
  for (int i = 0; i < 3; ++i) MoveTwips(RecordButton(i + 6), commandLefts[i], 4920, 1005, 465);
  MoveTwips(&Picture9, 4920, 5040, 1005, 465);
  MoveTwips(&Picture10, 7080, 5040, 1005, 465);
  const int navLefts[] = {5280, 6120, 6960, 7800};
  // RecordButton indices 1 to 4 form the lower row, 840 twips apart.
  for (int i = 0; i < 4; ++i) MoveTwips(RecordButton(i + 1), navLefts[i], 5760, 885, 825);
  MoveTwips(&Picture12, 6360, 1920, 765, 465);
  MoveTwips(&Picture11, 12120, 3000, 765, 465);

  // The close movie acts through its command; the minimise movie's command is ignored.
  disconnect(&ShockwaveFlash2, &FlashMovie::GotFocus, this, nullptr);
  connect(&ShockwaveFlash2, &FlashMovie::FSCommand, this, &frmAddEmployeeDetail::ShockwaveFlash2_FSCommand);
}

frmAddEmployeeDetail::~frmAddEmployeeDetail() = default;

void frmAddEmployeeDetail::Form_Load() {
  // Closed under a box of the load, or closed by it.
  if (!Outlives(this, [this] { RecordForm::Form_Load(); }) || !IsLoaded()) return;
  // Runs only when the base load finished and the form is still open.
  Picture12.setPicture(QStringLiteral("help1.gif"));
  TrimPictureBox(&Picture12);
  AddToolTip(&Picture12, QStringLiteral("Last Name May be Your Initial or Father Name "), this);
}

void frmAddEmployeeDetail::ShockwaveFlash2_FSCommand(const QString& command, const QString& args) {
  (void)args;
  // The command is trimmed and compared without case, so " Close " also closes the form. Every
  // other command and all args are ignored.
  if (Trim(command).toLower() == QLatin1String("close")) {
    CloseForm();
  }
}

bool frmAddEmployeeDetail::eventFilter(QObject* watched, QEvent* event) {
  // A click in the e-mail box puts the caret behind the address, ready to go on typing.
  if (watched == &txtEmailId && event->type() == QEvent::MouseButtonRelease)
    txtEmailId.setCursorPosition(int(txtEmailId.text().size()));
  // The base filter always runs, so the click still reaches the box and other watched objects keep
  // their handling.
  return RecordForm::eventFilter(watched, event);
}

void frmAddEmployeeDetail::setPicker(const QDate& date) {
  // Blocking dateChanged keeps a date set from code from running DTPicker1_Change. Without the
  // blocker, display and ClearInputs would overwrite the age and might raise the future-date
  // message.
  const QSignalBlocker block(&DTPicker1);
  DTPicker1.setDate(date);
}

bool frmAddEmployeeDetail::DTPicker1_Change() {
  const QDate today = Today();
  // A future date is reset to today only after the message is closed. Then the age is worked out
  // from today and the picker date.
  if (today < DTPicker1.date()) {
    if (!FormMsgBox(this, QStringLiteral("Sorry ! Sir,you have not born yet. "))) return false;
    setPicker(today);
  }
  showAge(ageText(today, DTPicker1.date()));
  return true;
}

void frmAddEmployeeDetail::showAge(const QString& age) {
  txtAge.setText(age);
}

void frmAddEmployeeDetail::display() {
  const Employee e = ReadEmployee(*MainRecordset);
  txtEmployeeID.setText(e.employeeId);
  txtFirstName.setText(e.firstName);
  txtLastName.setText(e.lastName);
  // The index is cleared first so that a stored sex outside the list still shows as text.
  cmbSex.setCurrentIndex(-1);
  cmbSex.setEditText(e.sex);
  txtMobilePhone.setText(e.mobilePhone);
  txtHomePhone.setText(e.homePhone);
  // A birth date that was never stored, or is no date, leaves the picker at today.
  const QDate born = EmployeeBirthDate(e.dateOfBirth);
  setPicker(born.isValid() ? born : Today());
  // The stored age text is shown as it is and is not worked out again from the birth date.
  showAge(e.age);
  txtPagerNumber.setText(e.pagerNumber);
  txtAddress.setPlainText(e.address);
  txtEmailId.setText(e.emailId);
  txtEmployeeType.setText(e.employeeType);
  txtQualification.setText(e.qualification);
}

void frmAddEmployeeDetail::ClearInputs() {
  txtEmployeeID.clear();
  txtFirstName.clear();
  txtLastName.clear();
  cmbSex.setCurrentIndex(-1);
  cmbSex.setEditText(QString());
  txtMobilePhone.clear();
  txtHomePhone.clear();
  // The picker returns to today without an age, which is why the age box is cleared separately.
  setPicker(Today());
  txtAge.clear();
  txtPagerNumber.clear();
  txtAddress.clear();
  txtEmailId.clear();
  txtEmployeeType.clear();
  txtQualification.clear();
}

bool frmAddEmployeeDetail::askNotAvailable(QLineEdit& box, const QString& question) {
  // Yes means the user has one, so focus moves there and the save stops. No stores "Not Available"
  // and lets the save go on.
  const std::optional<int> answer = FormMsgBox(this, question, vbYesNo + vbCritical, kWarning);
  if (!answer) return false;  // the form is gone, and the box with it
  if (*answer == vbYes) {
    box.setFocus();
    return false;
  }
  box.setText(kNotAvailable);
  return true;
}

bool frmAddEmployeeDetail::ValidateSave() {
  // Checks run in a fixed order, and the first failure stops the save with one message and focus
  // on its box.
  if (DuplicateKeyFound()) {
    Refuse(QStringLiteral("Please Select the Another Employee Id\r\nThis Employee ID Already Assigned"), &txtEmployeeID);
    return false;
  }
  if (RefuseFirstBlank({{txtEmployeeID.text(), "Please Fill the Employee ID", &txtEmployeeID},
                        {txtFirstName.text(), "Please Fill the First Name", &txtFirstName},
                        {txtLastName.text(), "Please Fill the LastName", &txtLastName},
                        {cmbSex.currentText(), "Please Select the Sex", &cmbSex},
                        {txtAddress.toPlainText(), "Please Fill the Address", &txtAddress}}))
    return false;
  // Repeats the future-date check and refreshes the age from the picker before the date is judged.
  if (!DTPicker1_Change()) return false;
  // Today counts as no choice, because cleared or unreadable birth dates leave the picker at
  // today.
  if (DTPicker1.date() == Today()) {
    Refuse(QStringLiteral("Please Select the Correct Date"), &DTPicker1);
    return false;
  }
  if (Trim(txtEmployeeType.text()).isEmpty()) {
    Refuse(QStringLiteral("Please Fill the Employee Type"), &txtEmployeeType);
    return false;
  }
  if (Trim(txtQualification.text()).isEmpty()) {
    Refuse(QStringLiteral("Please Fill the Qualification"), &txtQualification);
    return false;
  }
  // Mobile phone, home phone and e-mail are asked about one after another; a Yes stops the save at
  // that box.
  if (Trim(txtMobilePhone.text()).isEmpty() &&
      !askNotAvailable(txtMobilePhone, QStringLiteral("Please Fill the Mobile Phone\r\nDo u have Mobile then Press "
                                                      "'Yes' Otherwise Press 'No'")))
    return false;
  if (Trim(txtHomePhone.text()).isEmpty() &&
      !askNotAvailable(txtHomePhone, QStringLiteral("Please Fill the Home Phone\r\nDo u have Home Phone then Press "
                                                    "'Yes' Otherwise Press 'No'")))
    return false;
  if (Trim(txtEmailId.text()).isEmpty() &&
      !askNotAvailable(txtEmailId, QStringLiteral("Please Fill the Email ID \r\nDo u have Mail ID then Press 'Yes' "
                                                  "Otherwise Press 'No'")))
    return false;
  // The pager box needs no question and is filled in silently.
  if (Trim(txtPagerNumber.text()).isEmpty()) txtPagerNumber.setText(kNotAvailable);
  return true;
}

void frmAddEmployeeDetail::WriteColumns() {
  Employee e;
  e.employeeId = txtEmployeeID.text();
  e.firstName = txtFirstName.text();
  e.lastName = txtLastName.text();
  e.sex = cmbSex.currentText();
  e.mobilePhone = txtMobilePhone.text();
  e.homePhone = txtHomePhone.text();
  // The birth date is stored as text built from the picker's date, to be read back by
  // EmployeeBirthDate.
  e.dateOfBirth = DateText(DTPicker1.date());
  // The age saved is whatever the age box shows, as last set by DTPicker1_Change or display.
  e.age = txtAge.text();
  e.pagerNumber = txtPagerNumber.text();
  e.address = txtAddress.toPlainText();
  e.emailId = txtEmailId.text();
  e.employeeType = txtEmployeeType.text();
  e.qualification = txtQualification.text();
  WriteEmployee(*MainRecordset, e);
}

// Opens the employee list form as a look-up over this form.
void frmAddEmployeeDetail::ViewAllRecords() { LookUp<frmViewEmployeeDetails>(this); }

void frmAddEmployeeDetail::ModifyAccepted() {
  // The boxes declared absent become empty, so that the save asks about them again.
  for (QLineEdit* box : {&txtEmployeeID, &txtFirstName, &txtLastName, &txtMobilePhone, &txtHomePhone, &txtAge,
                         &txtPagerNumber, &txtEmailId, &txtEmployeeType, &txtQualification})
    if (Trim(box->text()) == kNotAvailable) box->clear();
  // The address is checked apart from the loop because it is a plain-text edit, not a line edit.
  if (Trim(txtAddress.toPlainText()) == kNotAvailable) txtAddress.clear();
}
