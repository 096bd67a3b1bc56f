#pragma once
// Cancelling a printed laboratory or x-ray bill (frmCancelLabBill, frmCancelXRayBill): the user
// picks the number of a valid bill, the form shows its lines and totals, and on confirmation
// every line of that bill is marked "Deleted" at once; the form then closes. No row is removed.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <vector>

#include "billing/common/billcancellation.h"
#include "billing/common/billchrome.h"
#include "billing/common/billlists.h"
#include "billing/labxray/testbillkind.h"
#include "data/bills.h"
#include "framework/imagebutton.h"
#include "framework/menuform.h"

class TestCancelForm : public MenuForm {
  Q_OBJECT
public:
  QLabel Label3{this};               // hover aid, hidden
  QComboBox cmbBillNumber{this};
  ImageButton Picture11{this, QStringLiteral("Picture11")};  // help icon
  QLineEdit txtPatientName{this};
  QLineEdit txtPatientID{this};
  QTreeWidget List{this};
  QDateEdit DTPicker1{this};
  QLineEdit txtDiscount{this};
  QLineEdit txtGrassTotal{this};
  QLineEdit txtTotal{this};
  ImageButton Picture1{this, QStringLiteral("Picture1")};  // cancel the bill
  ImageButton Picture2{this, QStringLiteral("Picture2")};  // close

  void Search() { cancellation_.LookUp(); }            // the bill search of the number combo box
  void Picture1_Click() { cancellation_.Cancel(); }  // cancel
  void Picture2_Click();                              // close

protected:
  explicit TestCancelForm(TestBillKind kind);
  std::vector<MenuPicture> MenuPictures() override;
  void LoadMenuForm() override;
  void ShockwaveFlash2_GotFocus() override { Picture2_Click(); }

private:
  void DTPicker1_Change();
  bool readBill(const QString& number);

  TestBillKind kind_;
  BillCaptions captions_{this};
  // The rowids of the lines the last search showed, which a cancellation marks while every one
  // of them still holds the number, patient and total shown.
  std::vector<qint64> shownLines_;
  ShownBill shown_;
  TestBillLines lines_;  // where each listed bill's lines are
  KeyList* bills_ = nullptr;  // the combo box's list of the valid bill numbers, owned by it
  // Last of the members: gone before the boxes it looks up and cancels through.
  BillCancellation cancellation_;
};

class frmCancelLabBill : public TestCancelForm {
  Q_OBJECT
public:
  frmCancelLabBill() : TestCancelForm(TestBillKind::Lab) {}
};

class frmCancelXRayBill : public TestCancelForm {
  Q_OBJECT
public:
  frmCancelXRayBill() : TestCancelForm(TestBillKind::XRay) {}
};
