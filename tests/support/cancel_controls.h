#pragma once
// What a test drives of a bill cancellation, whatever its kind: the out- and in-patient forms and
// the laboratory and x-ray ones are classes of their own with the same controls.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "framework/imagebutton.h"
#include "framework/vbform.h"

struct CancelControls {
  QComboBox* number = nullptr;
  QLineEdit* patientName = nullptr;
  QLineEdit* patientId = nullptr;
  QDateEdit* date = nullptr;
  ImageButton* cancel = nullptr;
};

// The cancellation F shown; none when its load closed it.
template <class F>
CancelControls showCancellation() {
  F* f = ShowForm<F>();
  if (!f) return {};
  return {&f->cmbBillNumber, &f->txtPatientName, &f->txtPatientID, &f->DTPicker1, &f->Picture1};
}
