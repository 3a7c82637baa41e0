#include <optional>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "angle_unit_owner.h"
#include "beam_sizing_window.h"
#include "column_sizing_window.h"
#include "edit_commands.h"
#include "error_report.h"
#include "first_frame.h"
#include "qt_text.h"
#include "radio_group.h"
#include "section_dialog_rules.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"

// The section panel's handlers: a new family refills the size list and the working table, the
// define/view button prepares the section data dialog, and the table button opens the section
// table and the beam sizing window.

void TForm1::CB_typeChange() {
    const std::optional<engcalc::SectionFamily> family =
        engcalc::sectionFamilyAt(CB_type->currentIndex());
    if (!family) {
        return;
    }
    B_def->setText(engcalc::toQString(engcalc::DefineButtonCaption(*family)));
    CB_spec->clear();
    sectionTable_.copyCatalog(*family);
    QStringList items;
    for (const engcalc::Text& item : engcalc::SizeListItems(*family)) {
        items.append(engcalc::toQString(item));
    }
    CB_spec->addItems(items);
    CB_spec->setCurrentIndex(0);
}

void TForm1::B_defClick() {
    if (!Form3) {
        // Right after the start the dialog is built after the first frame: it is built now.
        engcalc::FinishFirstFrameWork(this);
    }
    if (!Form3) {
        return;
    }
    const std::optional<engcalc::SectionFamily> family =
        engcalc::sectionFamilyAt(CB_type->currentIndex());
    if (!family) {
        return;
    }
    const int item = CB_spec->currentIndex();
    // The row numbered by the size's item index; the custom type reads none.
    engcalc::SectionRowValues row{};
    if (*family != engcalc::SectionFamily::Custom && item >= 0 &&
        static_cast<std::size_t>(item) < sectionTable_.rows.size()) {
        row = sectionTable_.rows[static_cast<std::size_t>(item)];
    }
    Form3->setHost(this);
    Form3->PrepareSectionDialog(*family, item, row, angleUnit_->flagRad());
}

void TForm1::B_tableClick() {
    if (!tableWindow_) {
        tableWindow_ = std::make_unique<engcalc::SectionTableWindow>();
        connect(tableWindow_.get(), &engcalc::SectionTableWindow::sizeChosen, this,
                [this](engcalc::SectionFamily family, int row) {
                    engcalc::runGuarded(this, [&] { chooseTableSize(family, row); });
                });
        connect(angleUnit_, &engcalc::AngleUnitOwner::changed, tableWindow_.get(),
                &engcalc::SectionTableWindow::setAngleUnit);
        connect(tableWindow_.get(), &engcalc::SectionTableWindow::beamSizingRequested, this,
                [this](engcalc::SectionFamily family) {
                    engcalc::runGuarded(this, [&] { openBeamSizingOn(family); });
                });
        connect(tableWindow_.get(), &engcalc::SectionTableWindow::columnSizingRequested, this,
                [this](engcalc::SectionFamily family) {
                    engcalc::runGuarded(this, [&] { openColumnSizingOn(family); });
                });
        emit sideWindowBuilt(tableWindow_.get());
    }
    const std::optional<engcalc::SectionFamily> family =
        engcalc::sectionFamilyAt(CB_type->currentIndex());
    tableWindow_->openOn(family.value_or(engcalc::SectionFamily::Custom), angleUnit_->flagRad());
}

void TForm1::openBeamSizing() {
    openBeamSizingOn(std::nullopt);
}

void TForm1::openBeamSizingOn(std::optional<engcalc::SectionFamily> family) {
    if (!beamWindow_) {
        beamWindow_ = std::make_unique<engcalc::BeamSizingWindow>();
        connect(beamWindow_.get(), &engcalc::BeamSizingWindow::sizeChosen, this,
                [this](engcalc::SectionFamily chosen, int row) {
                    engcalc::runGuarded(this, [&] { chooseTableSize(chosen, row); });
                });
        emit sideWindowBuilt(beamWindow_.get());
    }
    beamWindow_->openOn(family);
}

void TForm1::openColumnSizing() {
    openColumnSizingOn(std::nullopt);
}

void TForm1::openColumnSizingOn(std::optional<engcalc::SectionFamily> family) {
    if (!columnWindow_) {
        columnWindow_ = std::make_unique<engcalc::ColumnSizingWindow>();
        connect(columnWindow_.get(), &engcalc::ColumnSizingWindow::sizeChosen, this,
                [this](engcalc::SectionFamily chosen, int row) {
                    engcalc::runGuarded(this, [&] { chooseTableSize(chosen, row); });
                });
        emit sideWindowBuilt(columnWindow_.get());
    }
    columnWindow_->openOn(family);
}

void TForm1::chooseTableSize(engcalc::SectionFamily family, int row) {
    CB_type->setCurrentIndex(static_cast<int>(family));
    CB_typeChange();
    CB_spec->setCurrentIndex(row);
    // An open section dialog shows the size chosen, as "查看" would; a closed one stays closed.
    if (Form3 && Form3->isVisible()) {
        B_defClick();
    }
}

void TForm1::insertIntoExpression(const engcalc::Text& value) {
    if (const auto text = engcalc::insertBeforeSelection(engcalc::readEdit(*Edit_exp), value)) {
        Edit_exp->setText(engcalc::toQString(*text));
    }
}

engcalc::SectionChoice TForm1::chosenSection() const {
    return {CB_type->currentIndex(), CB_spec->currentIndex()};
}

void TForm1::openSectionTable() {
    // As the table button does, with its own error report.
    B_table->click();
}
