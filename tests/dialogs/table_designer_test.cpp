// TForm24 on the offscreen platform: the bars size the grid and drive their meters, the cell
// buttons write the clicked cell (still that cell after the grid is resized or scrolled), and
// OK puts the table on the clipboard, sets the flag and waits with OK disabled.
#include "dialogs/table_designer.h"

#include "components/input_dialog.h"
#include "components/meter.h"
#include "tag_dialog_fixture.h"

#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace quillst;
using namespace tagdialogs;

namespace {

class TableDesigner : public TagDialogFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it sets up the home, the program directory and the message
        // box and dialog runners the form is to live with.
        TagDialogFixture::SetUp();
        // Prompts are answered from the queue in the order a test filled it, and each caption is
        // noted. An empty queue counts as Cancel with an empty text. The lambda holds this
        // fixture, so it must not stay installed after the test.
        savedInput = qs::setInputBoxRunner([this](const qs::InputBoxRequest &r) {
            inputCaptions.append(r.caption);
            if (inputAnswers.isEmpty())
                return qs::InputBoxAnswer{false, {}};
            return qs::InputBoxAnswer{true, inputAnswers.takeFirst()};
        });
        form = std::make_unique<TForm24>();
        showAndActivate(form.get());
    }
    void TearDown() override
    {
        // The form is destroyed while the runners and directories it was made with are still in
        // place; only then are they put back.
        form.reset();
        qs::setInputBoxRunner(savedInput);
        TagDialogFixture::TearDown();
    }
    // A mouse-button release over the middle of a cell.
    void clickCell(int row, int column)
    {
        QTableWidget *grid = form->StringGrid1;
        // A cell outside the view has no place in the viewport to click, so it is scrolled in
        // before its rectangle is read.
        grid->scrollTo(grid->model()->index(row, column));
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The answer is queued before Button4 is clicked, because the prompt asks for it during the
    // click.
    void typeInto(int row, int column, const QString &text)
    {
        clickCell(row, column);
        inputAnswers << text;
        form->Button4->click();
    }

    std::unique_ptr<TForm24> form;
    qs::InputBoxRunner savedInput;
    QStringList inputCaptions;
    QStringList inputAnswers;
};

}  // namespace

TEST_F(TableDesigner, DefaultOkPutsFourLinesOnTheClipboardAndWaits)
{
    EXPECT_TRUE(form->BitBtn1->isEnabled());
    form->BitBtn1->click();
    const QString table = "<TABLE BORDER=2>\r\n  <TR>\r\n   <TH> \r\n</TABLE>\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
    EXPECT_TRUE(pending(PendingTable));
    EXPECT_EQ(quillst::Handoff::result(PendingTable).text, table);
    // OK leaves the form open, unlike Cancel and Back, and only disables its button.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->BitBtn1->isEnabled());

    // Leaving for another window and coming back is what enables OK again.
    activate(&other);
    activate(form.get());
    EXPECT_TRUE(form->BitBtn1->isEnabled());
}

TEST_F(TableDesigner, BarsSizeTheGridAndFillTheirMeters)
{
    EXPECT_EQ(form->NeatoMeter1->Caption(), " ");
    EXPECT_EQ(form->NeatoMeter1->Total(), 50);
    form->ScrollBar1->setValue(25);
    // 25 of a total of 50 is half.
    EXPECT_EQ(form->NeatoMeter1->Percent(), 50);
    EXPECT_EQ(form->NeatoMeter1->Caption(), "25 Rows ");
    EXPECT_EQ(form->StringGrid1->rowCount(), 25);
    form->ScrollBar2->setValue(25);
    // The column meter counts double, so the same position 25 completes 50 and the meter is full.
    EXPECT_EQ(form->NeatoMeter2->Percent(), 100);
    EXPECT_EQ(form->NeatoMeter2->Caption(), "25 Cols. ");
    EXPECT_EQ(form->StringGrid1->columnCount(), 25);

    // 60 lies past the limit of 50, so the bar itself jumps back to 0 and the meter follows. The
    // grid keeps one row even then.
    form->ScrollBar1->setValue(60);
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    EXPECT_EQ(form->NeatoMeter1->Completed(), 0);
    EXPECT_EQ(form->NeatoMeter1->Caption(), "0 Rows ");
    EXPECT_EQ(form->StringGrid1->rowCount(), 1);

    // The third bar sets the border, previewed as the line width of the panel.
    form->ScrollBar3->setValue(7);
    EXPECT_EQ(form->Panel1->lineWidth(), 7);
}

TEST_F(TableDesigner, CellButtonsWriteTheClickedCell)
{
    inputAnswers << "top left";
    form->Button4->click();  // before any click: the top-left cell
    EXPECT_EQ(form->cellText(0, 0), "top left");

    form->ScrollBar1->setValue(2);
    form->ScrollBar2->setValue(3);
    clickCell(1, 2);
    EXPECT_EQ(form->Label1->text(), "Col. # 2 Row # 1");
    inputAnswers << "pic.gif";
    form->Button2->click();
    EXPECT_EQ(form->cellText(1, 2), R"(<IMG SRC="pic.gif">)");
    // The font button keeps what the cell already holds and puts its tag around it, here around
    // the image from the step before.
    inputAnswers << "+1";
    form->Button3->click();
    EXPECT_EQ(form->cellText(1, 2), R"(<FONT SIZE="+1"><IMG SRC="pic.gif"></FONT>)");
    clickCell(0, 1);
    // The link button asks twice, first for the target and then for the description, so the
    // answers are queued in that order.
    inputAnswers << "b.htm" << "Bee";
    form->Button1->click();
    EXPECT_EQ(form->cellText(0, 1), R"(<A HREF="b.htm">Bee</A>)");
    // One caption for each prompt so far, in the order asked; the cancelled prompt below comes
    // after this check.
    EXPECT_EQ(inputCaptions, (QStringList{"Type in text", "State imagename", "State fontsize", "State linkname",
                                          "Description of link"}));

    form->Button4->click();  // Cancel: the cell still changes, to the empty answer
    EXPECT_EQ(form->cellText(0, 1), "");
}

TEST_F(TableDesigner, RememberedCellStaysTheCellAfterTheGridIsResizedOrScrolled)
{
    form->ScrollBar1->setValue(40);
    form->ScrollBar2->setValue(40);
    typeInto(30, 20, "far");
    EXPECT_EQ(form->currentCell(), (GridCell{30, 20}));
    // Scrolling moves other cells under the point that was clicked.
    form->StringGrid1->scrollToTop();
    // The vertical scroll alone would leave the columns where they were, so the view is moved
    // sideways as well. Cell 30, 20 is then out of sight but must still be the one written.
    form->StringGrid1->horizontalScrollBar()->setValue(0);
    inputAnswers << "again";
    form->Button4->click();
    EXPECT_EQ(form->cellText(30, 20), "again");

    // A smaller grid keeps the cell on its last row and column.
    form->ScrollBar1->setValue(10);
    form->ScrollBar2->setValue(5);
    // With 10 rows and 5 columns the last indexes are 9 and 4, so cell 30, 20 is pulled back on
    // both axes, and the label follows without a new click.
    EXPECT_EQ(form->currentCell(), (GridCell{9, 4}));
    EXPECT_EQ(form->Label1->text(), "Col. # 4 Row # 9");
    inputAnswers << "edge";
    form->Button4->click();
    EXPECT_EQ(form->cellText(9, 4), "edge");
}

TEST_F(TableDesigner, CaptionedTwoByThreeGridWithoutBorder)
{
    form->ScrollBar1->setValue(2);
    form->ScrollBar2->setValue(3);
    typeInto(0, 0, "a");
    // Only two of the six cells get a text; the other four must still appear as empty "<TH> "
    // lines to keep the columns aligned.
    typeInto(1, 2, "f");
    form->Edit1->setText("Caption");
    // The second radio button switches the border off, which drops the BORDER attribute from the
    // tag.
    form->RadioGroup1->findChildren<QRadioButton *>().at(1)->click();
    form->BitBtn1->click();
    EXPECT_EQ(quillst::Handoff::result(PendingTable).text,
              "<TABLE >\r\n <CAPTION>Caption</CAPTION>\r\n"
              "  <TR>\r\n   <TH>a \r\n   <TH> \r\n   <TH> \r\n"
              "  <TR>\r\n   <TH> \r\n   <TH> \r\n   <TH>f \r\n</TABLE>\r\n");
}

TEST_F(TableDesigner, CancelAndBackCloseWithoutAFlag)
{
    form->BitBtn2->click();
    EXPECT_FALSE(form->isVisible());
    // Closing only hides the form, so the same object can be shown again to try the second button.
    showAndActivate(form.get());
    form->BitBtn3->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(pending(PendingTable));
}
