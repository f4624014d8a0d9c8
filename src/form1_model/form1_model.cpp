/*
 * Builds the main window's control tree and gives the calculations their rounded result text. The
 * constructor creates the page choice, buttons, settings strip, page frames and singly named
 * controls, then runs one builder for each page, which adds the indexed fields, captions and
 * drawings to those frames. Positions count from the containing control's corner, in twips. The
 * index schemes set up here bind the code that reads the arrays: which index is an input, which a
 * result, and which does not exist.
 */
#include "form1_model/form1_model.h"

#include "controls/accessible_words.h"
#include "controls/layout.h"
#include "controls/translated.h"
#include "form1_model/rounding_digits.h"
#include "numeric/math_helpers.h"
#include "texts/form1_texts.h"

namespace zc {

using namespace layout;
using namespace form1_texts;

namespace {
// The four pages get the same rectangle and so lie on top of one another; visibility alone decides
// which one is seen. A further page has to be hidden in the constructor like the others.
Frame& Page(Window& w, const std::string& name, const Text& caption) {
    return AddFrame(w, name, nullptr, {120, 480, 6015, 3135}, Translated(w.platform(), caption));
}

// Only opaque varies between callers: the letters on Picture3 and Picture2 cover the line under
// them with their white ground, while the numbers on Picture1 let the lines show through.
Label& RedLetter(Window& w, const std::string& name, Control* in, float left, float top, const std::string& text,
                 bool opaque) {
    auto& l = AddLabel(w, name, kNoIndex, in, {left, top, 255, 255}, text, Alignment::Center);
    l.SetForeColor(Color::Red);
    l.SetBackColor(Color::White);
    l.SetOpaque(opaque);
    return l;
}
}  // namespace

// Members are initialised in the header's order of declaration, whatever the order written here. A
// container must therefore be declared before what it holds, Frame1 before Picture1 and Picture1
// before Line1, since each child takes its parent's address through a reference that has to be
// bound already. The control arrays start empty and are filled by the builders.
Form1Model::Form1Model(Platform& platform)
    : Window("Form1", platform),
      num(platform.Locale()),
      Option0(AddOption(*this, "Option0", kNoIndex, nullptr, {120, 120, 1215, 255},
                        Translated(platform, kTriangleOption), true)),
      Option1(AddOption(*this, "Option1", kNoIndex, nullptr, {1560, 120, 1575, 255},
                        Translated(platform, kTriangleLineOption))),
      Option2(AddOption(*this, "Option2", kNoIndex, nullptr, {3360, 120, 1095, 255},
                        Translated(platform, kTwoLinesOption))),
      Option3(AddOption(*this, "Option3", kNoIndex, nullptr, {4560, 120, 1575, 255},
                        Translated(platform, kConverterOption))),
      Frame0(Page(*this, "Frame0", kBasicTrigPage)),
      Frame1(Page(*this, "Frame1", kTriangleLinePage)),
      Frame2(Page(*this, "Frame2", kTwoLinePage)),
      Frame3(Page(*this, "Frame3", kConverterPage)),
      AboutButton(
          AddButton(*this, "AboutButton", nullptr, {120, 3720, 375, 495}, "&?", Translated(platform, kAboutTip))),
      CalculateButton(
          AddButton(*this, "CalculateButton", nullptr, {3240, 3720, 975, 495}, Translated(platform, kCalculate))),
      ClearButton(AddButton(*this, "ClearButton", nullptr, {4320, 3720, 855, 495}, Translated(platform, kClear))),
      ExitButton(AddButton(*this, "ExitButton", nullptr, {5280, 3720, 855, 495}, Translated(platform, kExit))),
      LabelMessage(AddLabel(*this, "LabelMessage", kNoIndex, nullptr, {600, 3840, 2535, 375}, "", Alignment::Right)),
      CopyText(AddField(*this, "CopyText", kNoIndex, nullptr, {105, 4440, 3690, 330}, {"CopyText", Alignment::Left})),
      DecimalSymbol(AddField(*this, "DecimalSymbol", kNoIndex, nullptr, {3960, 4440, 330, 330},
                             {".", Alignment::Right, false, 0, Translated(platform, kDecimalTip)})),
      DigitGroupingSymbol(AddField(*this, "DigitGroupingSymbol", kNoIndex, nullptr, {4440, 4440, 330, 330},
                                   {",", Alignment::Right, false, 0, Translated(platform, kGroupingTip)})),
      RoundTo(AddField(*this, "RoundTo", kNoIndex, nullptr, {4920, 4440, 330, 330},
                       {DefaultDigitsText(), Alignment::Right, true, 0, Translated(platform, kRoundingTip)})),
      VScroll1(AddDigitsBar(*this, "VScroll1", {5280, 4440, 225, 345})),
      Frame8(AddFrame(*this, "Frame8", &Frame0, {120, 240, 3735, 660}, Translated(platform, kGiven1))),
      Frame4(AddFrame(*this, "Frame4", &Frame0, {120, 960, 3735, 660}, Translated(platform, kGiven2))),
      Text10(AddField(*this, "Text10", kNoIndex, &Frame0, {2760, 2760, 975, 285}, {"90", Alignment::Center, true})),
      Picture3(AddPicture(*this, "Picture3", &Frame0, {3960, 240, 1980, 2805})),
      CopyButton1(
          AddButton(*this, "CopyButton1", &Frame1, {3200, 2780, 300, 290}, "C", Translated(platform, kCopyButtonTip))),
      Picture1(AddPicture(*this, "Picture1", &Frame1, {3570, 210, 2340, 2445})),
      Line1(AddLine(*this, "Line1", kNoIndex, &Picture1, {240, 720, 1920, 1560}, Color::Black, 2)),
      Line2(AddLine(*this, "Line2", kNoIndex, &Picture1, {1920, 1560, 120, 1920}, Color::Black, 2)),
      Line3(AddLine(*this, "Line3", kNoIndex, &Picture1, {240, 720, 120, 1920}, Color::Black, 2)),
      Line4(AddLine(*this, "Line4", kNoIndex, &Picture1, {1560, 120, 960, 2040}, Color::Black, 2)),
      Line5(AddLine(*this, "Line5", kNoIndex, &Picture1, {840, 1560, 1320, 1560}, Color::Red, 1)),
      Line6(AddLine(*this, "Line6", kNoIndex, &Picture1, {1080, 1320, 1080, 1800}, Color::Red, 1)),
      Line11(
          AddLine(*this, "Line11", kNoIndex, &Picture1, {1560, 120, 1080, 1560}, Color::Black, 1, LineStyle::Dotted)),
      Yrot(AddScrollBar(*this, "Yrot", &Frame1, {3600, 2760, 1470, 255}, false, -180, 180, 0, 15, 45)),
      Scaler(AddField(*this, "Scaler", kNoIndex, &Frame1, {5145, 2730, 540, 330}, {"Text1", Alignment::Left})),
      VScroll2(AddScrollBar(*this, "VScroll2", &Frame1, {5670, 2730, 225, 330}, true, -40, 0, -24)),
      Slope1(AddField(*this, "Slope1", kNoIndex, &Frame2, {840, 2730, 960, 285},
                      {"0", Alignment::Center, true, 0, Translated(platform, kSlope12)})),
      Slope2(AddField(*this, "Slope2", kNoIndex, &Frame2, {1890, 2730, 960, 285},
                      {"0", Alignment::Center, true, 0, Translated(platform, kSlope34)})),
      CheckX(AddCheck(*this, "CheckX", &Frame2, {570, 210, 555, 330}, "x", 1)),
      CheckY(AddCheck(*this, "CheckY", &Frame2, {1680, 210, 555, 330}, "y", 1)),
      CheckZ(AddCheck(*this, "CheckZ", &Frame2, {2730, 210, 555, 330}, "z", 0)),
      Frame5(AddFrame(*this, "Frame5", &Frame2, {105, 1890, 660, 1170}, "", false)),
      Frame6(AddFrame(*this, "Frame6", &Frame2, {2940, 1890, 555, 1170}, "", false)),
      Xoff(AddOption(*this, "Xoff", kNoIndex, &Frame5, {60, 60, 600, 255}, Translated(platform, kTransferOff), true)),
      Yoff(AddOption(*this, "Yoff", kNoIndex, &Frame6, {60, 60, 495, 255}, Translated(platform, kTransferOff), true)),
      Picture2(AddPicture(*this, "Picture2", &Frame2, {3645, 240, 2250, 2775})),
      Line7(AddLine(*this, "Line7", kNoIndex, &Picture2, {120, 1080, 1920, 2000}, Color::Black, 2)),
      Line8(AddLine(*this, "Line8", kNoIndex, &Picture2, {1800, 120, 600, 2520}, Color::Black, 2)),
      Line9(AddLine(*this, "Line9", kNoIndex, &Picture2, {840, 1560, 1320, 1560}, Color::Red, 1)),
      Line10(AddLine(*this, "Line10", kNoIndex, &Picture2, {1080, 1320, 1080, 1800}, Color::Red, 1)),
      Line13(
          AddLine(*this, "Line13", kNoIndex, &Picture2, {120, 1080, 1080, 1560}, Color::Black, 1, LineStyle::Dotted)),
      Line14(
          AddLine(*this, "Line14", kNoIndex, &Picture2, {1920, 1995, 1080, 1560}, Color::Black, 1, LineStyle::Dotted)),
      FrameInch(AddFrame(*this, "FrameInch", &Frame3, {360, 240, 5295, 855}, "", false)),
      FrameLdu(AddFrame(*this, "FrameLdu", &Frame3, {360, 1200, 5295, 855}, "", false)),
      FrameMm(AddFrame(*this, "FrameMm", &Frame3, {360, 2160, 5295, 855}, "", false)) {
    SetCaption(Translated(platform, kCaption));
    SetWidth(6350);
    // The strip's fields start at top 4440, so this height and that position belong together: a
    // taller window would show the settings before the height toggle does.
    SetHeight(4700);
    SetDefaultButton(&CalculateButton);
    Frame1.SetToolTipText(Translated(platform, kTriangleLineTip));
    Frame2.SetToolTipText(Translated(platform, kTwoLineTip));
    // Frame0 stays visible because Option0 is the option built as chosen. Starting on another page
    // means changing both the option's value and the frames hidden here.
    Frame1.SetVisible(false);
    Frame2.SetVisible(false);
    Frame3.SetVisible(false);
    // The button's caption "?" and the strip's fields say nothing read aloud.
    AboutButton.SetAccessibleName(Translated(platform, kAboutName));
    CopyText.SetAccessibleName(Translated(platform, kCopyTextName));
    DecimalSymbol.SetAccessibleName(Translated(platform, kDecimalName));
    DigitGroupingSymbol.SetAccessibleName(Translated(platform, kGroupingName));
    RoundTo.SetAccessibleName(Translated(platform, kRoundingName));
    VScroll1.SetAccessibleName(Translated(platform, kRoundingBarName));
    // The builders come last because they use the frames and pictures bound above as parents. Each
    // fills only its own page's arrays, so none needs another to have run.
    BuildBasicTrigPage();
    BuildTriangleLinePage();
    BuildTwoLinePage();
    BuildConverterPage();
}

// BTtrig holds the two inputs at 0 and 1, then the results at 2 to 6 in the order a, b, c, A, B.
// Find1 and Find2 use the same order from 0, so choice k names the quantity shown in BTtrig(k +
// 2): choice 3 is angle A, shown in BTtrig(5).
void Form1Model::BuildBasicTrigPage() {
    Platform& p = platform();
    BTtrig.Add(AddField(*this, "BTtrig", 0, &Frame8, {120, 240, 1095, 285}, {"0"}));
    BTtrig.Add(AddField(*this, "BTtrig", 1, &Frame4, {120, 240, 1095, 285}, {"0"}));
    const char* const names[] = {"a", "b", "c", "A", "B"};
    for (int k = 0; k < 5; ++k) {
        const float left = 1320.0f + 480.0f * static_cast<float>(k);
        Find1.Add(AddOption(*this, "Find1", k, &Frame8, {left, 240, 435, 255}, names[k], k == 0));
        Find2.Add(AddOption(*this, "Find2", k, &Frame4, {left, 240, 435, 255}, names[k], k == 4));
    }
    // "a" and "A" sound alike: each choice says which quantity it is.
    for (ControlArray<OptionButton>* choices : {&Find1, &Find2})
        for (const auto& [k, choice] : choices->members())
            choice->SetAccessibleName(
                Translated(p, k < 3 ? kChoiceIsSide : kChoiceIsAngle, {FrameWords(*choice), choice->Caption()}));
    BTtrig(0).SetAccessibleName(FrameWords(BTtrig(0)));
    BTtrig(1).SetAccessibleName(FrameWords(BTtrig(1)));
    // The starting choices are a in Frame8 and B in Frame4, so each is disabled in the other
    // frame: one quantity cannot be given twice. A is disabled in Frame8 as well, because A with B
    // would give two angles, which fix the triangle's shape but not its size. Other starting
    // choices need other buttons disabled here.
    Find1(3).SetEnabled(false);
    Find1(4).SetEnabled(false);
    Find2(0).SetEnabled(false);
    // The result fields a, b, c on the first row, A, B (and the fixed C) on the second.
    const float lefts[] = {360, 1560, 2760, 360, 1560};
    const float tops[] = {2040, 2040, 2040, 2760, 2760};
    const Text quantities[] = {kSideA, kSideB, kSideC, kAngleA, kAngleB};
    for (int k = 0; k < 5; ++k) {
        BTtrig.Add(
            AddField(*this, "BTtrig", k + 2, &Frame0, {lefts[k], tops[k], 975, 285}, {"0", Alignment::Center, true}));
        BTtrig(k + 2).SetAccessibleName(Translated(p, quantities[k]));
    }
    Text10.SetAccessibleName(Translated(p, kAngleC));
    Picture3.SetAccessibleName(Translated(p, kTriangleName));
    Picture3.SetAccessibleDescription(Translated(p, kTriangleDescription));
    const char* const captions[] = {"a", "b", "c", "A", "B", "C"};
    const float captionLefts[] = {360, 1560, 2760, 360, 1560, 2760};
    const float captionTops[] = {1800, 1800, 1800, 2520, 2520, 2520};
    for (int k = 0; k < 6; ++k)
        AddLabel(*this, "Label" + std::to_string(13 + k), kNoIndex, &Frame0,
                 {captionLefts[k], captionTops[k], 975, 255}, captions[k], Alignment::Center);
    // The fixed drawing of the triangle's naming.
    AddLine(*this, "Line15", kNoIndex, &Picture3, {240, 120, 240, 2520}, Color::Black, 2);
    AddLine(*this, "Line16", kNoIndex, &Picture3, {240, 120, 1800, 2520}, Color::Black, 2);
    AddLine(*this, "Line17", kNoIndex, &Picture3, {1800, 2520, 240, 2520}, Color::Black, 2);
    // Line18 and Line19 close a square of 360 twips with the two legs at the corner (240, 2520):
    // the mark of the right angle at C.
    AddLine(*this, "Line18", kNoIndex, &Picture3, {240, 2160, 600, 2160}, Color::Black, 2);
    AddLine(*this, "Line19", kNoIndex, &Picture3, {600, 2160, 600, 2520}, Color::Black, 2);
    // Capitals stand at the corners and small letters beside the sides, each side opposite the
    // corner of the same letter: a lies under the base, facing A at the top.
    RedLetter(*this, "Label19", &Picture3, 240, 480, "A", true);
    RedLetter(*this, "Label20", &Picture3, 240, 2280, "C", true);
    RedLetter(*this, "Label21", &Picture3, 1320, 2280, "B", true);
    RedLetter(*this, "Label22", &Picture3, 840, 2520, "a", true);
    RedLetter(*this, "Label23", &Picture3, 0, 1320, "b", true);
    RedLetter(*this, "Label38", &Picture3, 1080, 1080, "c", true);
}

// Rows 1 to 3 are the triangle's corners and 4 and 5 the ends of the line, as Line1 to Line4 draw
// them. Index 6 holds the intersection's separate coordinates, and PointX(0) all of them as one
// text. PointY and PointZ have no member 0, so a loop over all three arrays has to start at 1.
void Form1Model::BuildTriangleLinePage() {
    Platform& p = platform();
    const float lefts[] = {360, 1440, 2520};
    ControlArray<TextBox>* columns[] = {&PointX, &PointY, &PointZ};
    const char* const names[] = {"PointX", "PointY", "PointZ"};
    const char* const axes[] = {"X", "Y", "Z"};
    // The one-text intersection comes first: PointX(0).
    const std::string copyTip = Translated(p, kCopyTip);
    PointX.Add(
        AddField(*this, "PointX", 0, &Frame1, {360, 2760, 2820, 300}, {"0", Alignment::Center, true, 0, copyTip}));
    PointX(0).SetAccessibleName(Translated(p, kIntersectionXyzName));
    for (int i = 1; i <= 5; ++i) {
        const float top = 480.0f + 360.0f * static_cast<float>(i - 1);
        // The ampersand marks the digit as an access key in the Windows manner. The label is added
        // just before PointX(i), the field it leads to, and that order should be kept.
        AddLabel(*this, "Label" + std::to_string(i), kNoIndex, &Frame1, {120, top, 255, 255}, "&" + std::to_string(i));
        for (int a = 0; a < 3; ++a) {
            // The tip takes the axis first and then the number, while the name below takes the
            // number first. Swapping either pair would still compile and give wrong words.
            columns[a]->Add(
                AddField(*this, names[a], i, &Frame1, {lefts[a], top, 975, 315},
                         {"0", Alignment::Center, false, 10, Translated(p, kPointTip, {axes[a], std::to_string(i)})}));
            (*columns[a])(i).SetAccessibleName(Translated(p, kPointName, {std::to_string(i), axes[a]}));
        }
    }
    for (int a = 0; a < 3; ++a) {
        columns[a]->Add(AddField(*this, names[a], 6, &Frame1, {lefts[a], 2475, 975, 300},
                                 {"0", Alignment::Center, true, 0, copyTip}));
        (*columns[a])(6).SetAccessibleName(Translated(p, kIntersectionAxisName, {axes[a]}));
    }
    CopyButton1.SetAccessibleName(Translated(p, kCopyIntersectionName));
    Yrot.SetAccessibleName(Translated(p, kTurnName));
    Scaler.SetAccessibleName(Translated(p, kZoomExponentName));
    VScroll2.SetAccessibleName(Translated(p, kZoomName));
    Picture1.SetAccessibleName(Translated(p, kTriangleLineName));
    AddLabel(*this, "Label24", kNoIndex, &Frame1, {360, 240, 975, 255}, "x", Alignment::Center);
    AddLabel(*this, "Label25", kNoIndex, &Frame1, {1440, 240, 975, 255}, "y", Alignment::Center);
    AddLabel(*this, "Label26", kNoIndex, &Frame1, {2520, 240, 975, 255}, "z", Alignment::Center);
    AddLabel(*this, "Label6", kNoIndex, &Frame1, {1470, 2250, 975, 255}, Translated(p, kIntersection));
    // Each number is set back 120 twips left and up from the end it names, about half its 255 box,
    // which centres it on the point: corner 1 at (240, 720) has its label at (120, 600). These
    // places repeat the coordinates of Line1 to Line4 and have to change with them.
    const float labelPlaces[][2] = {{120, 600}, {1800, 1440}, {0, 1800}, {1440, 0}, {840, 1920}};
    for (int k = 1; k <= 5; ++k)
        Label1P.Add(k, RedLetter(*this, "Label1P" + std::to_string(k), &Picture1, labelPlaces[k - 1][0],
                                 labelPlaces[k - 1][1], std::to_string(k), false));
}

// Rows 1 and 2 are the ends of the first line, 3 and 4 those of the second, as the two slopes pair
// them. The intersection at index 5 has just two coordinates, those of the chosen plane, so
// LPointZ ends at 4, and LPointX(5) and LPointY(5) mean first and second coordinate rather than x
// and y.
void Form1Model::BuildTwoLinePage() {
    Platform& p = platform();
    const float lefts[] = {360, 1440, 2520};
    ControlArray<TextBox>* columns[] = {&LPointX, &LPointY, &LPointZ};
    const char* const names[] = {"LPointX", "LPointY", "LPointZ"};
    const char* const axes[] = {"X", "Y", "Z"};
    // The names do not follow the row numbers, row 2 having Label10 and row 4 Label9, so they are
    // listed instead of built from i.
    const char* const rowLabels[] = {"Label8", "Label10", "Label11", "Label9"};
    for (int i = 1; i <= 4; ++i) {
        const float top = 480.0f + 360.0f * static_cast<float>(i - 1);
        AddLabel(*this, rowLabels[i - 1], kNoIndex, &Frame2, {120, top, 255, 255}, "&" + std::to_string(i));
        for (int a = 0; a < 3; ++a) {
            // LPointX(4) sits 15 twips lower than its row, as it always has.
            const float fieldTop = (a == 0 && i == 4) ? 1575.0f : top;
            TextBox& field =
                AddField(*this, names[a], i, &Frame2, {lefts[a], fieldTop, 975, 315},
                         {"0", Alignment::Center, false, 10, Translated(p, kPointName, {std::to_string(i), axes[a]})});
            // The name is read back from the tip, so both say the same; a changed tip text changes
            // what is read aloud too.
            field.SetAccessibleName(field.ToolTipText());
            columns[a]->Add(field);
        }
    }
    const std::string copyTip = Translated(p, kCopyTip);
    LPointX.Add(
        AddField(*this, "LPointX", 5, &Frame2, {840, 2160, 960, 300}, {"0", Alignment::Center, true, 0, copyTip}));
    LPointY.Add(
        AddField(*this, "LPointY", 5, &Frame2, {1890, 2160, 960, 300}, {"0", Alignment::Center, true, 0, copyTip}));
    LPointX(5).SetAccessibleName(Translated(p, kFirstCoordinateName));
    LPointY(5).SetAccessibleName(Translated(p, kSecondCoordinateName));
    Slope1.SetAccessibleName(Slope1.ToolTipText());
    Slope2.SetAccessibleName(Slope2.ToolTipText());
    for (CheckBox* axis : {&CheckX, &CheckY, &CheckZ})
        axis->SetAccessibleName(Translated(p, kPlaneAxisName, {axis->Caption()}));
    Picture2.SetAccessibleName(Translated(p, kTwoLineName));
    AddLabel(*this, "Label27", kNoIndex, &Frame2, {945, 2505, 765, 255}, Translated(p, kSlope12));
    AddLabel(*this, "Label28", kNoIndex, &Frame2, {1995, 2505, 810, 255}, Translated(p, kSlope34));
    AddLabel(*this, "Label12", kNoIndex, &Frame2, {1260, 1920, 1095, 255}, Translated(p, kIntersection));
    Xoff.SetToolTipText(Translated(p, kTransferTip));
    Yoff.SetToolTipText(Translated(p, kTransferTip));
    Xoff.SetAccessibleName(Translated(p, kFirstTransferOffName));
    Yoff.SetAccessibleName(Translated(p, kSecondTransferOffName));
    const Text transfers[] = {kFirstTransferName, kSecondTransferName};
    const char* const axisCaptions[] = {"x", "y", "z"};
    // k / 3 tells which coordinate is transferred and k % 3 the axis: k = 4 goes into Frame6 at
    // top 330 + 270 = 600 with the caption y. Xoff shares Frame5 with 0 to 2 and Yoff shares
    // Frame6 with 3 to 5, so the frames keep the two sets of choices apart.
    for (int k = 0; k < 6; ++k) {
        Frame& group = k < 3 ? Frame5 : Frame6;
        const float top = 330.0f + 270.0f * static_cast<float>(k % 3);
        Transfer.Add(AddOption(*this, "Transfer", k, &group, {60, top, group.Width() - 60, 255}, axisCaptions[k % 3]));
        Transfer(k).SetAccessibleName(Translated(p, transfers[k / 3], {axisCaptions[k % 3]}));
    }
    // Numbers 1, 3 and 4 are set back 120 twips from the ends of Line7 and Line8, while 2 has a
    // place of its own.
    const float labelPlaces[][2] = {{0, 960}, {1680, 1920}, {1680, 0}, {480, 2400}};
    for (int k = 1; k <= 4; ++k)
        Label2P.Add(k, RedLetter(*this, "Label2P" + std::to_string(k), &Picture2, labelPlaces[k - 1][0],
                                 labelPlaces[k - 1][1], std::to_string(k), true));
}

// LduMmInch is numbered from 1, row by row, with the inputs at 1, 4 and 7 and the results to the
// right of each. Row r = 1, column c = 2 gives index 3 + 2 + 1 = 6, the millimetres of the Ldu
// input, under Label34.
void Form1Model::BuildConverterPage() {
    Platform& p = platform();
    Frame* rows[] = {&FrameInch, &FrameLdu, &FrameMm};
    // A column does not stand for one unit: the last one is millimetres at indexes 3 and 6 but
    // inches at 9. Code that fills the results has to follow this table, not the column number.
    const Text captions[][3] = {{kInchInput, kLdu, kMm}, {kLduInput, kInch, kMm}, {kMmInput, kLdu, kInch}};
    // Each row's input by its unit, then what it comes to in the other two: "Ldu from Inch".
    const float lefts[] = {240, 2040, 3720};
    const float widths[] = {1455, 1335, 1335};
    for (int r = 0; r < 3; ++r) {
        rows[r]->SetToolTipText(Translated(p, kConverterTip));
        for (int c = 0; c < 3; ++c) {
            const int index = 3 * r + c + 1;
            const bool input = c == 0;
            AddLabel(*this, "Label" + std::to_string(29 + 3 * r + c), kNoIndex, rows[r],
                     {lefts[c], 180, widths[c], 255}, Translated(p, captions[r][c]));
            LduMmInch.Add(
                AddField(*this, "LduMmInch", index, rows[r], {lefts[c], 420, widths[c], 300},
                         {"0", Alignment::Center, !input, input ? 12 : 0, input ? Translated(p, kCopyTip) : ""}));
            const std::string unit = CaptionWords(Translated(p, captions[r][c]));
            const std::string inputUnit = CaptionWords(Translated(p, captions[r][0]));
            LduMmInch(index).SetAccessibleName(input ? unit : Translated(p, kResultName, {unit, inputUnit}));
        }
    }
}

// Reads RoundTo afresh on each call, so a result already shown keeps its old digits until it is
// written again. With "3" in RoundTo, 2.34567 becomes 2.346, written with the locale's decimal
// separator. DigitsIn does not hold the count to the bar's range, and its NumberFailure passes
// through to the caller when RoundTo holds no usable number.
std::string Form1Model::RoundedText(Real value) const {
    return num.DoubleToText(Round(value, DigitsIn(num, RoundTo)).value());
}

}  // namespace zc
