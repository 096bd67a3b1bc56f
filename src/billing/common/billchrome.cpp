/*
 * Sets up and places, in twips, the controls the bill and cancellation forms share, working on
 * controls each form owns; only BillCaptions makes controls of its own, the captions, kept in a
 * deque. It also holds two guards a form calls as it runs: the future-date refusal and the
 * printer-not-ready message.
 */
#include "billing/common/billchrome.h"

#include <QCheckBox>
#include <QHeaderView>

#include "billing/common/stationery.h"
#include "framework/formbox.h"
#include "framework/imagebutton.h"
#include "framework/twips.h"
#include "framework/typedproposals.h"
#include "platform/msgbox.h"
#include "platform/system.h"

QLabel& BillCaptions::add(const QString& text, double left, double top, double width, double height) {
  // The deque's emplace_back leaves every earlier label where it was, so the references this
  // returns stay valid as more captions are added.
  QLabel& label = labels_.emplace_back(form_);
  PlaceCaption(label, text, left, top, width, height);
  return label;
}

void PlaceCaption(QLabel& label, const QString& text, double left, double top, double width, double height) {
  label.setText(text);
  MarkAsCaption(&label);
  MoveTwips(&label, left, top, width, height);
}

void PlaceChoiceBox(QComboBox& combo, double left, double top, double width, double height,
                    QComboBox::InsertPolicy policy) {
  // Made editable first: the insert policy only governs text typed into the box, so under the
  // default NoInsert an entered number is not added to the list.
  combo.setEditable(true);
  combo.setInsertPolicy(policy);
  MoveTwips(&combo, left, top, width, height);
}

void PlaceDatePicker(QDateEdit& picker, double left, double top, double width, double height) {
  picker.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  picker.setCalendarPopup(true);
  MoveTwips(&picker, left, top, width, height);
}

void PlaceBillList(QTreeWidget& list, double left, double top, double width, double height,
                   const BillListWidths& widths) {
  MoveTwips(&list, left, top, width, height);
  list.setRootIsDecorated(false);
  list.setColumnCount(3);
  list.setHeaderLabels({QStringLiteral("Sl No"), QStringLiteral("Particulars"), QStringLiteral("Amount")});
  // Each width comes in twips and is turned into pixels for its column, as {700, 5000, 1000} in
  // the header's example.
  list.setColumnWidth(0, TwipsToPixels(widths.serial));
  list.setColumnWidth(1, TwipsToPixels(widths.particulars));
  list.setColumnWidth(2, TwipsToPixels(widths.amount));
  list.headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  // Otherwise the last column, Amount, would stretch to fill the list and its given width would
  // not hold.
  list.header()->setStretchLastSection(false);
}

void AddBillListRow(QTreeWidget& list, const QString& serial, const QString& particulars, const QString& amount) {
  // Built with the list as its parent, the item goes to the end of the list, which owns it; its
  // amount cell is right-aligned like the header.
  auto* item = new QTreeWidgetItem(&list, QStringList{serial, particulars, amount});
  item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

void PlaceBillHead(BillCaptions& captions, QComboBox& patientId, QComboBox& doctor, QLineEdit& patientName,
                   double patientNameWidth) {
  captions.add(QStringLiteral("Patient ID"), 3000, 600, kBillCaptionWidth);
  PlaceChoiceBox(patientId, 5400, 600, kBillComboWidth, kBillBoxHeight);
  captions.add(QStringLiteral("Dr Name"), 3000, 1080, kBillCaptionWidth);
  PlaceChoiceBox(doctor, 5400, 1080, kBillComboWidth, kBillBoxHeight);
  captions.add(QStringLiteral("Patient Name"), 3000, 1560, kBillCaptionWidth);
  MoveTwips(&patientName, 5400, 1560, patientNameWidth, kBillBoxHeight);
  // Disabled: the name is shown for the chosen patient, not typed.
  patientName.setEnabled(false);
}

void PlaceBillNumber(BillCaptions& captions, QLabel& number, QDateEdit& date, double dateTop) {
  captions.add(QStringLiteral("Bill Number"), 8280, 600, 1320);
  MoveTwips(&number, 9720, 600, 1500, kBillBoxHeight);
  captions.add(QStringLiteral("Date"), 8280, dateTop, 1320);
  PlaceDatePicker(date, 9600, dateTop, 1620, kBillBoxHeight);
}

void PlaceBillFoot(BillCaptions& captions, const BillFoot& foot) {
  MoveTwips(&foot.newBill, 2400, 9120, kBillButtonWidth, kBillButtonHeight);
  MoveTwips(&foot.clear, 4920, 9120, kBillButtonWidth, kBillButtonHeight);
  captions.add(QStringLiteral("Total"), 6960, 9240, 700);
  MoveTwips(&foot.total, 7680, 9240, 1500, kBillBoxHeight);
  MoveTwips(&foot.print, 9360, 9120, kBillButtonWidth, kBillButtonHeight);
  MoveTwips(&foot.printHelp, 10680, 9000, kBillHelpSize, kBillHelpSize);
  foot.address.setText(QStringLiteral("Address"));
  MoveTwips(&foot.address, 9360, 9720, 1200, kBillBoxHeight);
  MoveTwips(&foot.addressHelp, 10680, 9600, kBillHelpSize, kBillHelpSize);
}

void SetUpHoverHolder(QLabel& holder) {
  holder.setText(QStringLiteral("Label3"));
  holder.hide();
}

void RefuseFutureBillDate(QDateEdit& picker) {
  // Today itself and any earlier day pass; only a later day is refused.
  if (picker.date() <= Today()) return;
  // FormMsgBox returns false when the form went while the box was up, and then the picker is not
  // touched.
  if (FormMsgBox(&picker,
                 QStringLiteral("Please Select date Less than Equal To Current Date\r\nYou cannt Bill for Future Date"),
                 vbCritical, QStringLiteral("Warning")))
    picker.setDate(Today());
}

QString PrinterNotReadyText(const QString& description) {
  return PrinterFailureText(QStringLiteral("Please Check the Printer is Correctly Installed"), description);
}

void ShowPrinterNotReady(const QString& description) { MsgBox(PrinterNotReadyText(description), vbCritical); }
