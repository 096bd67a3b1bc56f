#pragma once
// The look-up of a box whose text names a row (a bill number, a doctor, a patient identifier, a
// test): the form wires the keys and picks that look its text up, and the focus leaving the box
// looks it up as well, the one way every such box has.
//
//   BoxLookUp lookUp_{cmbPatientID, [this] { return cmbPatientID_LookUp(); }};  // after the box
//   connect(&cmbPatientID, &QComboBox::activated, &lookUp_, &BoxLookUp::Run);
//   void display() { ...; setComboText(cmbPatientID, row.id); lookUp_.Shown(); }
//
// The focus leaving a box that still shows what its last look-up was for (or what the form put
// into it for the row it shows) looks nothing up: what the form shows is what the clerk looked at,
// and the button the clerk then presses (the press takes the focus) acts on that, whatever another
// program wrote since. Reading it again would replace what the clerk saw a moment ago, or move the
// form to another row of the same name, under the clerk's click. A text typed over, or a pick of
// another entry, is looked up as before. A look-up the database failed (its "Database Error" said
// so) stands for nothing: leaving the box looks the text up again.
//
// A look-up that reads the database runs once the focus change has been delivered, never inside it
// (RunAfterFocusChange): its "Database Error" must not come up while Qt is still handing the focus
// on. One that reads only what the form holds, and shows no box, runs inside the change, before
// the press that took the focus goes on.
//
// The BoxLookUp must not outlive the box: a member declared after it, or a child of an object that
// goes before it.
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;

class BoxLookUp final : public QObject {
  Q_OBJECT
public:
  enum class Reads {
    Database,  // may show a box: runs after the focus change
    FormOnly,  // what the form read at load: runs inside it
  };
  // What decides the look-up's answer, read from the form as it stands: the box's text, and
  // whatever else the look-up takes from beside the box (the patient box of a fee, the patient's
  // age that prices an x-ray). None: the box's text alone.
  using Subject = std::function<QStringList()>;

  // `lookUp` looks up what the box shows and says whether its answer stands for it: true when it
  // looked (found or not, or had nothing to look up in the form's mode), false when the database
  // failed the read. It may close the form, and this with it.
  BoxLookUp(QComboBox& box, std::function<bool()> lookUp, Subject subject = {}, Reads reads = Reads::Database,
            QObject* parent = nullptr);

  // Looks up what the box shows now (a key typed, a pick, a button that asks again): false when
  // this went meanwhile (with its form, under a box of the look-up), and then nothing of the form
  // may be touched.
  bool Run();
  // The form put into the box (and beside it) what the row it shows holds.
  void Shown();
  // The box, and what the look-up takes from beside it, still show what the last look-up (or
  // Shown) was for.
  bool ShowsLookedUp() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QStringList subject() const;

  QComboBox& box_;
  std::function<bool()> lookUp_;
  Subject subject_;
  Reads reads_;
  std::optional<QStringList> lookedUp_;
  bool running_ = false;  // a look-up is under way: the focus its box takes comes back to the box
};
