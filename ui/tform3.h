#pragma once

#include <QWidget>

// The section data dialog: a section's diagram, its dimensions and its property list.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
