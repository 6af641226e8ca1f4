#pragma once
// TForm25, "Converting to textfile": the borderless window with one bar meter that the strip
// tags command shows while it writes its text file.

#include <QWidget>

namespace qs {
class TNeatoMeter;
}

namespace quillst {

class TForm25 : public QWidget {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    qs::TNeatoMeter *NeatoMeter1 = nullptr;  // caption "Scanning file"

    // Shows the window centred on the screen with the meter at 0.
    void showMeter();
    // The meter at `percent`, painted at once (the work runs without the event loop).
    void setCompleted(int percent);
};

extern TForm25 *Form25;

// Closes the meter window when the scope ends, however the work ends.
class MeterWindowScope {
public:
    explicit MeterWindowScope(TForm25 *window);
    ~MeterWindowScope();
    MeterWindowScope(const MeterWindowScope &) = delete;
    MeterWindowScope &operator=(const MeterWindowScope &) = delete;

private:
    TForm25 *window_;
};

}  // namespace quillst
