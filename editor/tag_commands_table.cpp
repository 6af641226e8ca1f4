/*
 * Describes the editor's tag menus and buttons as data, with the helpers that read that data. The
 * table is built once, on first request, and stays unchanged afterwards, so the id index can keep
 * plain pointers into it. A row's texts are templates: one scanner splits a template into literal
 * stretches and placeholders, and both the expansion and the listing of placeholders run on it, so
 * they agree on what counts as one. Shortcuts may be claimed twice; a separate pass decides which
 * claim gets the key.
 */
#include "editor/tag_commands_table.h"

#include <QHash>
#include <QSet>

namespace quillst {

namespace {

// Rows placed in a menu name one of these three. Rows for buttons, such as SpeedButton9, set
// neither a menu nor a path.
const QString kMain = QStringLiteral("MainMenu1");
// Some commands appear here as well as in the main menu, under an id of their own: Processmacros1
// here, Processmacrosindocument1 there. Ids must differ even where the command is the same,
// because findTagCommand looks rows up by id alone.
const QString kPopup1 = QStringLiteral("PopupMenu1");
// No written-out row uses this menu; the loop at the end of buildTable fills it.
const QString kPopup2 = QStringLiteral("PopupMenu2");

// Menu captions that several rows share, exactly as the menus show them.
const QString kHtml = QStringLiteral("Html tags ");
// A path lists captions from the outermost menu inwards and ends with the item itself, so kHtml,
// kStandard, "HTML start tag" is an item two menus deep. Sharing the constants keeps the captions
// of neighbouring rows identical, down to a trailing space as in "Html tags ".
const QString kStandard = QStringLiteral("Standard tags");
// Sits inside kStandard, so its rows have four path entries.
const QString kParagraph = QStringLiteral("Paragraph options");
// Also inside kStandard. It mixes a text row with a dialog row: the wizard opens TForm10, the same
// form as Horizontalrule1 in kMisc.
const QString kRuler = QStringLiteral("Horizontal ruler");
const QString kStructure = QStringLiteral("Document structure tags");
const QString kTypes = QStringLiteral("Document types");
// Holds the submenus kFrames and kImageMaps beside rows of its own, so its paths have three or
// four entries.
const QString kNetscape = QStringLiteral("Netscape specific options");
const QString kHtml3 = QStringLiteral("Html 3 tags");
const QString kFont = QStringLiteral("Font based tags");
const QString kChars = QStringLiteral("Extended characters");
// The text of "Box" is a pair of braces around a space. It reaches the page unchanged because a
// space is neither a digit from 1 to 9 nor a known placeholder name.
const QString kMath = QStringLiteral("Math tags");
const QString kMore = QStringLiteral("More tags");
// "Font face" has a kind of its own and no texts, because the number of faces is known only after
// the user has answered; TagCommandRunner::appendFontFace builds its tag.
const QString kMicrosoft = QStringLiteral("Microsoft browser tags");
const QString kForms = QStringLiteral("Form commands");
// Sits inside kForms, one level deeper than the other form rows.
const QString kTextarea = QStringLiteral("Textarea (editbox)");
const QString kTables = QStringLiteral("Tables");
const QString kGraphics = QStringLiteral("Graphics ");
// "Creation wizard" appears here and under kRuler with the same caption but different forms,
// TForm30 here and TForm10 there. The ids Creationwizard2 and Creationwizard1 tell them apart, so
// code must not identify a row by its last caption.
const QString kFrames = QStringLiteral("Netscape's Frames");
const QString kImageMaps = QStringLiteral("Client side image maps");
const QString kSsi = QStringLiteral("Ssi");
const QString kScripts = QStringLiteral("Scripts");
// Several skeletons in this menu contain braces meant for the page, such as "{routine}" or an
// empty pair. They need no escaping, but a skeleton holding {date} or {1} would have that part
// replaced.
const QString kJava = QStringLiteral("Java Script");
// Rows of unlike behaviour share this menu. "Create template" is the one row that replaces the
// whole page. "Embedded item" is the one row whose {1} comes from a file dialog, which is why it
// has a {1} in its text but no prompts.
const QString kMisc = QStringLiteral("Misc. tags");
// In a Qt menu a single ampersand marks the access key, as in "&Wizards", so the doubled one is
// needed to show one ampersand.
const QString kLinks = QStringLiteral("Internal && external links");
const QString kSpecial = QStringLiteral("Special");

using K = TagCommand;

// Builds the rows anew on each call; tagCommands is what makes this happen once. Fields are given
// by name and must keep the order in which TagCommand declares them, as C++ designated
// initialisers require, while fields left out take their defaults. When adding a row, give it an
// unused id and match its placeholders to its prompts: {1} takes the answer to the first prompt
// and {2} the second, as in "Jump to internal link", which asks for the name and then the
// description.
QList<TagCommand> buildTable()
{
    // Watch the commas between texts. In "Standard" under the frames menu they separate entries
    // that are appended one by one, while the two raw strings of "Http file upload" have no comma
    // between them and join into a single text. A raw string cannot hold an escape, so a carriage
    // return after one is written as a neighbouring ordinary literal. Two rows may state the same
    // shortcut, as Body1 and Jumptointernallink1 do with Ctrl+B; resolveShortcuts settles such a
    // clash by order, so moving rows can change who gets the key.
    QList<TagCommand> t = {
        // The upper tool bar.
        {.id = "Button1", .caption = "H", .hint = "Change heading height", .kind = K::HeadingMenu},
        {.id = "Button2", .caption = "B",
         .hint = "This will turn your text bold, click once for starttag, click again for closing tag|",
         .kind = K::ToggleBold},
        {.id = "Button4", .caption = "I",
         .hint = "This will turn your text to italics, click once for starttag, click again for closing tag|",
         .kind = K::ToggleItalic},
        {.id = "Button3", .caption = "U",
         .hint = "This will underline your text, click once for starttag, click again for closing tag|",
         .kind = K::ToggleUnderline},
        {.id = "SpeedButton9", .caption = "CR", .hint = "Inserts carriage return (cr)", .texts = {"\r"}},
        {.id = "SpeedButton5", .hint = "Insert a inline image to active document|", .kind = K::ShowForm,
         .form = "TForm3"},
        {.id = "SpeedButton27", .hint = "Insert textfile into document", .kind = K::ShowForm, .form = "TForm17"},
        {.id = "SpeedButton12", .caption = "Auto", .hint = "Auto macro-checking button", .kind = K::Code},
        {.id = "SpeedButton13", .caption = "{M}", .hint = "Process macros on the fly|cool eh?", .kind = K::Code},

        // "Edit": the search across the disc is there, but never enabled.
        {.id = "Searchreplaceacrossdisc1", .menu = kMain, .path = {"Edit", "Search && replace across disc"},
         .shortcut = "F5", .kind = K::NoCommand, .itemDisabled = true},

        // "Html tags " > "Standard tags".
        {.id = "HTMLstarttag1", .menu = kMain, .path = {kHtml, kStandard, "HTML start tag"}, .texts = {"<HTML>"}},
        {.id = "HTMLendtag1", .menu = kMain, .path = {kHtml, kStandard, "HTML end tag"}, .texts = {"</HTML>"}},
        {.id = "Keyboardtypetext1", .menu = kMain, .path = {kHtml, kStandard, "Keyboard type text"},
         .texts = {"<KBD> </KBD>"}},
        {.id = "Paragraphstandard1", .menu = kMain, .path = {kHtml, kStandard, kParagraph, "Paragraph (standard)"},
         .texts = {"<P>"}},
        {.id = "Paragraphalignright1", .menu = kMain,
         .path = {kHtml, kStandard, kParagraph, "Paragraph (align right)"}, .texts = {"<P ALIGN=RIGHT>"}},
        {.id = "Paragraphalignleft1", .menu = kMain,
         .path = {kHtml, kStandard, kParagraph, "Paragraph (align left)"}, .texts = {"<P ALIGN=LEFT>"}},
        {.id = "Paragraphcenter1", .menu = kMain, .path = {kHtml, kStandard, kParagraph, "Paragraph (center)"},
         .texts = {"<P ALIGN=CENTER>"}},
        {.id = "Preformatted1", .menu = kMain, .path = {kHtml, kStandard, "Pre-formatted"}, .texts = {"<PRE> </PRE>"}},
        {.id = "Adresstag1", .menu = kMain, .path = {kHtml, kStandard, "Adress tag"}, .texts = {"<ADRESS> </ADRESS>"}},
        {.id = "Commenttag1", .menu = kMain, .path = {kHtml, kStandard, "Comment tag"},
         .texts = {"<COMMENT> </COMMENT>"}},
        {.id = "Citationtag1", .menu = kMain, .path = {kHtml, kStandard, "Citation tag"}, .texts = {"<CITE> </CITE>"}},
        {.id = "Codetag1", .menu = kMain, .path = {kHtml, kStandard, "Code tag"}, .texts = {"<CODE> </CODE>"}},
        {.id = "Quotetag1", .menu = kMain, .path = {kHtml, kStandard, "Quote tag"}, .texts = {"<QUOTE> </QUOTE>"}},
        {.id = "Strongtag1", .menu = kMain, .path = {kHtml, kStandard, "Strong tag"},
         .texts = {"<STRONG> </STRONG>"}},
        {.id = "Sampletag1", .menu = kMain, .path = {kHtml, kStandard, "Sample tag"}, .texts = {"<SAMP> </SAMP>"}},
        {.id = "Variabletag1", .menu = kMain, .path = {kHtml, kStandard, "Variable tag"}, .texts = {"<VAR> </VAR>"}},
        {.id = "Standardruler1", .menu = kMain, .path = {kHtml, kStandard, kRuler, "Standard ruler"},
         .texts = {"<HR>"}},
        {.id = "Creationwizard1", .menu = kMain, .path = {kHtml, kStandard, kRuler, "Creation wizard"},
         .kind = K::ShowForm, .form = "TForm10"},

        // "Html tags " > "Document structure tags".
        {.id = "Header1", .menu = kMain, .path = {kHtml, kStructure, "Header"}, .prompts = {"State header"},
         .texts = {"<HEAD>{1}</HEAD>"}},
        {.id = "Title1", .menu = kMain, .path = {kHtml, kStructure, "Title"}, .prompts = {"State titlename"},
         .texts = {"<TITLE>{1}</TITLE>\r"}},
        {.id = "IsIndex1", .menu = kMain, .path = {kHtml, kStructure, "IsIndex"}, .texts = {"<ISINDEX>"}},
        {.id = "Stylenotation1", .menu = kMain, .path = {kHtml, kStructure, "Style notation"},
         .prompts = {"Style notation"}, .texts = {R"(<STYLE NOTATION="{1}"> </STYLE>)"}},
        {.id = "Meta1", .menu = kMain, .path = {kHtml, kStructure, "Meta"},
         .prompts = {"Meta name", "Content", "Http equiv"},
         .texts = {R"(<META NAME="{1}" CONTENT="{2}" HTTP-EQUIV="{3}">)"}},
        {.id = "Spot1", .menu = kMain, .path = {kHtml, kStructure, "Spot"}, .prompts = {"Spot id?"},
         .texts = {"<SPOT ID={1}>"}},

        // "Html tags " > "Document types": each a new first line.
        {.id = "HTML201", .menu = kMain, .path = {kHtml, kTypes, "HTML 2.0"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//IETF//DTD HTML 2.0//EN">)"}, .placement = K::FirstLine},
        {.id = "HTML301", .menu = kMain, .path = {kHtml, kTypes, "HTML 3.0"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//W3O//DTD HTML 3.0//EN">)"}, .placement = K::FirstLine},
        {.id = "Netscape1", .menu = kMain, .path = {kHtml, kTypes, "Netscape"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//Netscape Comm. Corp.//DTD HTML//EN">)"}, .placement = K::FirstLine},
        {.id = "HotJava1", .menu = kMain, .path = {kHtml, kTypes, "Hot Java"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//Sun Microsystems Corp.//DTD HotJava HTML//EN">)"},
         .placement = K::FirstLine},

        // "Html tags " > "Html 3 tags".
        {.id = "Persontag1", .menu = kMain, .path = {kHtml, kHtml3, "Person tag"}, .texts = {"<PERSON> </PERSON>"}},
        {.id = "Author1", .menu = kMain, .path = {kHtml, kHtml3, "Author"}, .texts = {"<AU> Your name </AU>"}},
        {.id = "Acronym1", .menu = kMain, .path = {kHtml, kHtml3, "Acronym"}, .texts = {"<ACRONYM></ACRONYM>"}},
        {.id = "Insert1", .menu = kMain, .path = {kHtml, kHtml3, "Insert"}, .texts = {"<INS> </INS>"}},
        {.id = "Delete1", .menu = kMain, .path = {kHtml, kHtml3, "Delete"}, .texts = {"<DEL> </DEL>"}},
        {.id = "ShortQuote1", .menu = kMain, .path = {kHtml, kHtml3, "Short Quote"}, .texts = {"<Q> </Q>"}},
        {.id = "DefineTerm1", .menu = kMain, .path = {kHtml, kHtml3, "Define Term"}, .texts = {"<DFN> </DFN>"}},
        {.id = "Divisions1", .menu = kMain, .path = {kHtml, kHtml3, "Divisions"}, .texts = {"<DIV>"}},

        // "Html tags " > "Font based tags".
        {.id = "Basefontsize1", .menu = kMain, .path = {kHtml, kFont, "Base font size"}, .prompts = {"Font size?"},
         .texts = {"<BASE FONT SIZE={1}>"}},
        {.id = "Fontsize1", .menu = kMain, .path = {kHtml, kFont, "Font size"}, .prompts = {"Fontsize? "},
         .texts = {"<FONT SIZE={1}> </FONT>"}},
        {.id = "Emphasis1", .menu = kMain, .path = {kHtml, kFont, "Emphasis"}, .texts = {"<EM> </EM>"}},
        {.id = "Biggertext1", .menu = kMain, .path = {kHtml, kFont, "Bigger text"}, .texts = {"<BIG> </BIG>"}},
        {.id = "Smallertext1", .menu = kMain, .path = {kHtml, kFont, "Smaller text"}, .texts = {"<SMALL> </SMALL>"}},
        {.id = "Subscripttext1", .menu = kMain, .path = {kHtml, kFont, "Subscript text"}, .texts = {"<SUB> </SUB>"}},
        {.id = "Superscripttext1", .menu = kMain, .path = {kHtml, kFont, "Superscript text"},
         .texts = {"<SUP> </SUP>"}},
        {.id = "Strikethroughtext1", .menu = kMain, .path = {kHtml, kFont, "Strike through text"},
         .texts = {"<S> </S>"}},
        {.id = "Abbreviation1", .menu = kMain, .path = {kHtml, kFont, "Abbreviation"},
         .texts = {"<ABBREV> </ABBREV>"}},
        {.id = "Typewritertext1", .menu = kMain, .path = {kHtml, kFont, "Typewriter text "}, .texts = {"<TT> </TT>"}},
        {.id = "Bigfirstletter1", .menu = kMain, .path = {kHtml, kFont, "Big first letter"},
         .texts = {" <FONT SIZE=+6> </FONT>"}},

        // "Html tags " > "Extended characters".
        {.id = "Copyrightmark1", .menu = kMain, .path = {kHtml, kChars, "Copyright mark"}, .shortcut = "Ctrl+M",
         .texts = {"&copy;"}},
        {.id = "Trademarklogo1", .menu = kMain, .path = {kHtml, kChars, "Trademark logo"}, .shortcut = "Ctrl+Q",
         .texts = {"&reg;"}},
        {.id = "Ampersand1", .menu = kMain, .path = {kHtml, kChars, "Ampersand"}, .texts = {" &amp;"}},
        {.id = "Lessthansign1", .menu = kMain, .path = {kHtml, kChars, "Less than sign (<)"}, .texts = {" &lt; "}},
        {.id = "Greatthansign1", .menu = kMain, .path = {kHtml, kChars, "Great than sign (>)"}, .texts = {" &gt; "}},
        {.id = "Quotesign1", .menu = kMain, .path = {kHtml, kChars, "Quote sign (\")"}, .texts = {" &quote; "}},

        // "Html tags " > "Math tags".
        {.id = "Above1", .menu = kMain, .path = {kHtml, kMath, "Above"}, .texts = {"<ABOVE>"}},
        {.id = "Array1", .menu = kMain, .path = {kHtml, kMath, "Array"}, .texts = {"<ARRAY> </ARRAY>"}},
        {.id = "Below1", .menu = kMain, .path = {kHtml, kMath, "Below"}, .texts = {"<BELOW>"}},
        {.id = "Box1", .menu = kMain, .path = {kHtml, kMath, "Box"}, .texts = {"{ }"}},
        {.id = "Math1", .menu = kMain, .path = {kHtml, kMath, "Math"}, .texts = {"<MATH> </MATH>"}},
        {.id = "Over1", .menu = kMain, .path = {kHtml, kMath, "Over"}, .texts = {"<OVER>"}},
        {.id = "Root1", .menu = kMain, .path = {kHtml, kMath, "Root"}, .texts = {"<ROOT>"}},
        {.id = "Squareroot1", .menu = kMain, .path = {kHtml, kMath, "Square root"}, .texts = {"<SQRT>"}},

        // "Html tags " > "More tags".
        {.id = "Menulist1", .menu = kMain, .path = {kHtml, kMore, "Menu list"}, .texts = {"<MENU> </MENU>"}},
        {.id = "Breakline1", .menu = kMain, .path = {kHtml, kMore, "Breakline"}, .texts = {"<BR>"}},
        {.id = "Wordbreak1", .menu = kMain, .path = {kHtml, kMore, "Word break"}, .texts = {"<WBR>"}},
        {.id = "Inlinequote1", .menu = kMain, .path = {kHtml, kMore, "Inline quote"}, .texts = {"<Q> </Q>"}},
        {.id = "Directorylist1", .menu = kMain, .path = {kHtml, kMore, "Directory list"}, .texts = {"<DIR> </DIR>"}},
        {.id = "Nextid1", .menu = kMain, .path = {kHtml, kMore, "Nextid "}, .prompts = {"Next id number ? "},
         .texts = {"<NEXTID N={1}>"}},
        {.id = "Tabid1", .menu = kMain, .path = {kHtml, kMore, "Tabs", "Tab id"},
         .prompts = {"State id name, unique within document!"}, .texts = {"<TAB ID={1}>"}},
        {.id = "Tabto1", .menu = kMain, .path = {kHtml, kMore, "Tabs", "Tab to"},
         .prompts = {"Fill in ID name used in TAB ID"}, .texts = {"<TAB TO={1}>"}},
        {.id = "Tabalignright1", .menu = kMain, .path = {kHtml, kMore, "Tabs", "Tab align right"},
         .texts = {"<TAB ALIGN=RIGHT>"}},
        {.id = "Tabalignleft1", .menu = kMain, .path = {kHtml, kMore, "Tabs", "Tab align left"},
         .texts = {"<TAB ALIGN=LEFT>"}},
        {.id = "Tabaligncenter1", .menu = kMain, .path = {kHtml, kMore, "Tabs", "Tab align center"},
         .texts = {"<TAB ALIGN=CENTER>"}},
        {.id = "Notewarningclass1", .menu = kMain, .path = {kHtml, kMore, "Notes", "Note (warning class)"},
         .texts = {"<NOTE CLASS=WARNING> </NOTE>"}},
        {.id = "NoteCautionclass1", .menu = kMain, .path = {kHtml, kMore, "Notes", "Note (Caution class)"},
         .texts = {"<NOTE CLASS=CAUTION> </NOTE>"}},
        {.id = "Messagedigest1", .menu = kMain, .path = {kHtml, kMore, "Message digest"}, .texts = {R"( MD="" )"}},
        {.id = "Footnotes1", .menu = kMain, .path = {kHtml, kMore, "Footnotes"}, .texts = {"<FN> </FN>"}},

        // "Html tags " > "Microsoft browser tags": the font face loop and the background sound.
        {.id = "Fontface1", .menu = kMain, .path = {kHtml, kMicrosoft, "Font face"}, .kind = K::FontFace},
        {.id = "Backgroundsound1", .menu = kMain, .path = {kHtml, kMicrosoft, "Background sound"},
         .prompts = {"State name of wave file to be played"}, .texts = {R"(<BGSOUND SRC="{1}">)"}},
        {.id = "Playvideoclip1", .menu = kMain, .path = {kHtml, kMicrosoft, "Play video clip"}, .kind = K::ShowForm,
         .form = "TForm22"},
        {.id = "Marquee1", .menu = kMain, .path = {kHtml, kMicrosoft, "Marquee"}, .kind = K::ShowForm,
         .form = "TForm23"},
        {.id = "Fontcolor1", .menu = kMain, .path = {kHtml, kMicrosoft, "Font color"}, .kind = K::ShowForm,
         .form = "TForm27"},

        // "Html tags " > "Form commands".
        {.id = "Formstarttag1", .menu = kMain, .path = {kHtml, kForms, "Form start tag"}, .texts = {"<FORM>"}},
        {.id = "Formendtag1", .menu = kMain, .path = {kHtml, kForms, "Form end tag"}, .texts = {"</FORM>"}},
        {.id = "Formactiontag1", .menu = kMain, .path = {kHtml, kForms, "Form action tag"},
         .texts = {R"(<FORM ACTION="">)"}},
        {.id = "Inputname1", .menu = kMain, .path = {kHtml, kForms, "Input name"}, .texts = {R"(<INPUT NAME="">)"}},
        {.id = "Option1", .menu = kMain, .path = {kHtml, kForms, "Option"}, .texts = {"<OPTION>"}},
        {.id = "Optionselected1", .menu = kMain, .path = {kHtml, kForms, "Option selected"},
         .texts = {"<OPTION SELECTED>"}},
        {.id = "Select1", .menu = kMain, .path = {kHtml, kForms, "Select"}, .texts = {"<SELECT>"}},
        {.id = "Deselect1", .menu = kMain, .path = {kHtml, kForms, "De-select"}, .texts = {"</SELECT>"}},
        {.id = "Selectname1", .menu = kMain, .path = {kHtml, kForms, "Select name"},
         .texts = {R"(<SELECT NAME="">)"}},
        {.id = "Inputtype1", .menu = kMain, .path = {kHtml, kForms, "Input type"}, .texts = {R"(<INPUT TYPE="">)"}},
        {.id = "Mimeencodingtype1", .menu = kMain, .path = {kHtml, kForms, "Mime encoding type"},
         .texts = {R"( ENCTYPE="application/x-www-form-urlencoded" )"}},
        {.id = "Checkboxes1", .menu = kMain, .path = {kHtml, kForms, "Checkboxes"}, .texts = {" TYPE=CHECKBOX "}},
        {.id = "Radiobuttons1", .menu = kMain, .path = {kHtml, kForms, "Radiobuttons"}, .texts = {" TYPE=RADIO "}},
        {.id = "Resetbuttons1", .menu = kMain, .path = {kHtml, kForms, "Resetbuttons"}, .texts = {" TYPE=RESET "}},
        {.id = "Textarea1", .menu = kMain, .path = {kHtml, kForms, kTextarea, "Textarea"},
         .texts = {R"(<TEXTAREA NAME="" ROWS= COLS= ></TEXTAREA>)"}},
        {.id = "Textareawithwordwrap1", .menu = kMain, .path = {kHtml, kForms, kTextarea, "Textarea with wordwrap"},
         .texts = {R"(<TEXTAREA NAME="" ROWS= COLS= WRAP=PHYSICAL></TEXTAREA>)"}},
        {.id = "Textareawithvirtualwordwrap1", .menu = kMain,
         .path = {kHtml, kForms, kTextarea, "Textarea with virtual wordwrap"},
         .texts = {R"(<TEXTAREA NAME="" ROWS= COLS= WRAP=VIRTUAL></TEXTAREA>)"}},

        // "Html tags " > "Tables".
        {.id = "Tablestart1", .menu = kMain, .path = {kHtml, kTables, "Table start"}, .texts = {"<TABLE>"}},
        {.id = "Tableend1", .menu = kMain, .path = {kHtml, kTables, "Table end"}, .texts = {"</TABLE>"}},
        {.id = "Tablecaption1", .menu = kMain, .path = {kHtml, kTables, "Table caption"},
         .texts = {"<CAPTION> </CAPTION>"}},
        {.id = "Colspan1", .menu = kMain, .path = {kHtml, kTables, "Colspan"}, .prompts = {"Size of Colspan? "},
         .texts = {" COLSPAN={1} "}},
        {.id = "Rowspan1", .menu = kMain, .path = {kHtml, kTables, "Rowspan"}, .prompts = {"Size of rowspan? "},
         .texts = {" ROWSPAN={1} "}},
        {.id = "TRelement1", .menu = kMain, .path = {kHtml, kTables, "TR element"}, .texts = {"<TR>"}},
        {.id = "TCelement1", .menu = kMain, .path = {kHtml, kTables, "TC element"}, .texts = {"<TC>"}},
        {.id = "THelement1", .menu = kMain, .path = {kHtml, kTables, "TH element"}, .texts = {"<TH>"}},
        {.id = "TDelement1", .menu = kMain, .path = {kHtml, kTables, "TD element"}, .texts = {"<TD>"}},

        // "Html tags " > "Graphics ".
        {.id = "Insertimagesource1", .menu = kMain, .path = {kHtml, kGraphics, "Insert image source"},
         .prompts = {"State imagename"}, .texts = {R"(<IMG SRC="{1}">)"}},
        {.id = "Ismap1", .menu = kMain, .path = {kHtml, kGraphics, "Is map"}, .texts = {"IS MAP "}},
        {.id = "Imagemap1", .menu = kMain, .path = {kHtml, kGraphics, "Image map"}, .texts = {R"( IMAGE MAP="")"}},
        {.id = "Alternatetext1", .menu = kMain, .path = {kHtml, kGraphics, "Alternate text"},
         .prompts = {"State alternate text "}, .texts = {" ALT={1} "}},
        {.id = "Borders1", .menu = kMain, .path = {kHtml, kGraphics, "Borders"}, .prompts = {"State border size "},
         .texts = {" BORDER={1} "}},
        {.id = "Lowsource1", .menu = kMain, .path = {kHtml, kGraphics, "Low source"}, .texts = {R"( LOW SRC="")"}},
        {.id = "Shapes1", .menu = kMain, .path = {kHtml, kGraphics, "Shapes"}, .texts = {R"( SHAPE="" )"}},
        {.id = "Units1", .menu = kMain, .path = {kHtml, kGraphics, "Units"}, .texts = {" UNITS=PIXELS "}},
        {.id = "Heightofimage1", .menu = kMain, .path = {kHtml, kGraphics, "Height of image"},
         .texts = {R"( HEIGHT="" )"}},
        {.id = "Widthofimage1", .menu = kMain, .path = {kHtml, kGraphics, "Width of image"},
         .texts = {R"( WIDTH="" )"}},

        // "Html tags " > "Netscape specific options".
        {.id = "Standard1", .menu = kMain, .path = {kHtml, kNetscape, kFrames, "Standard"},
         .texts = {R"(<FRAMESET COLS="20%,80%"> <FRAMESET ROWS="100%">)" "\r", R"(<FRAME SRC="http://"">)" "\r",
                   R"(<FRAME SRC="http://"">)" "\r", R"(<FRAME NAME="_blank">)" "\r", "</FRAMESET>\r",
                   "<NOFRAMES> insert text for no frame browsers here\r", "</NOFRAMES>\r"}},
        {.id = "Creationwizard2", .menu = kMain, .path = {kHtml, kNetscape, kFrames, "Creation wizard"},
         .kind = K::ShowForm, .form = "TForm30"},
        {.id = "Usemap1", .menu = kMain, .path = {kHtml, kNetscape, kImageMaps, "Usemap"}, .texts = {R"( USEMAPS="")"}},
        {.id = "Mapname1", .menu = kMain, .path = {kHtml, kNetscape, kImageMaps, "Mapname"},
         .texts = {R"(<MAPNAME="">)"}},
        {.id = "Areawithhref1", .menu = kMain, .path = {kHtml, kNetscape, kImageMaps, "Area with href"},
         .texts = {R"(<AREA SHAPE="" COORDS="0,0,0,0" HREF="">)"}},
        {.id = "Areawithnohref1", .menu = kMain, .path = {kHtml, kNetscape, kImageMaps, "Area with nohref"},
         .texts = {R"(<AREA SHAPE="RECT" COORDS="0,0,0,0" NOHREF>)"}},
        {.id = "Centertag1", .menu = kMain, .path = {kHtml, kNetscape, "Center tag"},
         .texts = {"<CENTER> </CENTER>\r"}},
        {.id = "Blinktag1", .menu = kMain, .path = {kHtml, kNetscape, "Blink tag"}, .texts = {"<BLINK> </BLINK>"}},
        {.id = "Insertfiguresource1", .menu = kMain, .path = {kHtml, kNetscape, "Insert figure source"},
         .texts = {R"(<FIG SRC="">)"}},
        {.id = "Insertfigureoverlaysource1", .menu = kMain, .path = {kHtml, kNetscape, "Insert figure overlay source"},
         .texts = {R"(<OVERLAY SRC="" X= Y= WIDTH= HEIGHT= IMAGEMAP="">)"}},
        {.id = "Wordbreak2", .menu = kMain, .path = {kHtml, kNetscape, "Wordbreak"}, .texts = {"<WOBR>"}},
        {.id = "Nobreak1", .menu = kMain, .path = {kHtml, kNetscape, "No-break"}, .texts = {"<NOBR>"}},
        {.id = "Httpfileupload1", .menu = kMain, .path = {kHtml, kNetscape, "Http file upload"},
         .texts = {R"(<FORM ENCTYPE="multipart/form-data" ACTION="_URL_" METHOD=POST><BR>Send this file: )"
                   R"(<INPUT NAME="userfile" TYPE="file"><BR><INPUT TYPE="submit" VALUE="Send File"><BR></FORM>)"}},
        // "Html tags " > "Netscape specific options".
        {.id = "Insertinlineimage1", .menu = kMain, .path = {kHtml, kNetscape, "Insert inline image"},
         .kind = K::ShowForm, .form = "TForm3"},

        // "Ssi": server-side include directives.
        {.id = "Echo1", .menu = kMain, .path = {kSsi, "Echo"}, .prompts = {"Echo"},
         .texts = {R"(<!--#echo var="{1}"-->)"}},
        {.id = "Label1", .menu = kMain, .path = {kSsi, "Label"}, .prompts = {"Labelname"},
         .texts = {R"(<!--#Label="{1}"-->)"}},
        {.id = "Goto1", .menu = kMain, .path = {kSsi, "Goto"}, .prompts = {"Goto?"},
         .texts = {R"(<!--#Goto="{1}"-->)"}},
        {.id = "Break1", .menu = kMain, .path = {kSsi, "Break"}, .texts = {"<!--#Break-->"}},

        // "Scripts" > "Java Script": statement skeletons; "VB-Script" is a disabled submenu.
        {.id = "Script1", .menu = kMain, .path = {kScripts, kJava, "Script"},
         .texts = {"<SCRIPT> Place scripts between these tags! </SCRIPT>"}},
        {.id = "Scriptlanguage1", .menu = kMain, .path = {kScripts, kJava, "Script language"},
         .texts = {R"(<SCRIPT LANGUAGE="Javascript"> </SCRIPT>)"}},
        {.id = "Scriptsource1", .menu = kMain, .path = {kScripts, kJava, "Script source"},
         .texts = {R"(<SCRIPT SRC=""> </SCRIPT>)"}},
        {.id = "Break2", .menu = kMain, .path = {kScripts, kJava, "Break"}, .texts = {"break;"}},
        {.id = "Singlelinecomment1", .menu = kMain, .path = {kScripts, kJava, "Comments", "Single line comment"},
         .texts = {"// Insert comment here"}},
        {.id = "Multiplelinecomments1", .menu = kMain, .path = {kScripts, kJava, "Comments", "Multiple line comments"},
         .texts = {"/* Insert commentlines between here */"}},
        {.id = "Continue1", .menu = kMain, .path = {kScripts, kJava, "Continue"}, .texts = {"continue;"}},
        {.id = "For1", .menu = kMain, .path = {kScripts, kJava, "For"}, .texts = {"for ( ; ; ){place routine here}"}},
        {.id = "Function1", .menu = kMain, .path = {kScripts, kJava, "Function"}, .texts = {"function ()"}},
        {.id = "IfElse1", .menu = kMain, .path = {kScripts, kJava, "If .. Else"},
         .texts = {"If ()\r", " {routine}\r", "   else\r"}},
        {.id = "Return1", .menu = kMain, .path = {kScripts, kJava, "Return"}, .texts = {"return"}},
        {.id = "Var1", .menu = kMain, .path = {kScripts, kJava, "Var"}, .texts = {"Var"}},
        {.id = "While1", .menu = kMain, .path = {kScripts, kJava, "While"}, .texts = {"while()"}},
        {.id = "With1", .menu = kMain, .path = {kScripts, kJava, "With"}, .texts = {"with() {}"}},
        {.id = "VBScriptitem1", .menu = kMain, .path = {kScripts, "VB-Script", ""}, .kind = K::NoCommand,
         .submenuDisabled = true},

        // "Misc. tags": page fragments, and the dialogs that stand between them in the menu.
        {.id = "Createtemplate1", .menu = kMain, .path = {kMisc, "Create template"}, .shortcut = "Ctrl+T",
         .prompts = {"State name of page"},
         .texts = {"", "<! Form created by QUILLSTEAD version {version} at {date}>", "<HTML>", "<HEAD> {1} </HEAD>",
                   "<TITLE> {1} </TITLE>", "", "</HTML>", ""},
         .placement = K::ReplacePage},
        {.id = "Embeddeditem1", .menu = kMain, .path = {kMisc, "Embedded item"}, .shortcut = "Ctrl+E",
         .texts = {R"(<EMBED SRC="file:///{1}">)" "\r"}, .kind = K::EmbeddedItem},
        {.id = "Imageextended1", .menu = kMain, .path = {kMisc, "Image (extended)"}, .shortcut = "Ctrl+I",
         .kind = K::ShowForm, .form = "TForm3"},
        {.id = "Body1", .menu = kMain, .path = {kMisc, "Body "}, .shortcut = "Ctrl+B", .kind = K::ShowForm,
         .form = "TForm9"},
        {.id = "Horizontalrule1", .menu = kMain, .path = {kMisc, "Horizontal rule"}, .shortcut = "Ctrl+H",
         .kind = K::ShowForm, .form = "TForm10"},
        {.id = "Createinternallinks1", .menu = kMain, .path = {kMisc, kLinks, "Create internal links"},
         .shortcut = "Ctrl+J", .prompts = {"Name internal link "},
         .texts = {R"(<A NAME="{1}"> line of description goes here</A>)"}},
        {.id = "Jumptointernallink1", .menu = kMain, .path = {kMisc, kLinks, "Jump to internal link"},
         .shortcut = "Ctrl+B", .prompts = {"Name of link to jump to ", "Link description"},
         .texts = {R"(<A HREF="#{1}"> {2}</A>)"}},
        {.id = "Createexternallinks1", .menu = kMain, .path = {kMisc, kLinks, "Create external links"},
         .shortcut = "Ctrl+K", .kind = K::ShowForm, .form = "TForm11"},
        {.id = "Listelement1", .menu = kMain, .path = {kMisc, "List element"}, .shortcut = "Ctrl+L",
         .kind = K::ShowForm, .form = "TForm15"},
        {.id = "Clientpulloptions1", .menu = kMain, .path = {kMisc, "Client pull options "}, .shortcut = "Alt+X",
         .kind = K::ShowForm, .form = "TForm19"},
        {.id = "Designtables1", .menu = kMain, .path = {kMisc, "Design tables"}, .shortcut = "Ctrl+P",
         .kind = K::ShowForm, .form = "TForm24"},

        // "Special".
        {.id = "Titlenameofdocument1", .menu = kMain, .path = {kSpecial, "Title name of document"},
         .shortcut = "Alt+F4", .kind = K::NoCommand},
        {.id = "Insertdatetime1", .menu = kMain, .path = {kSpecial, "Insert date && time"}, .shortcut = "Alt+F3",
         .texts = {"{date} {time}"}},
        {.id = "Insertpagelastmodifiedline1", .menu = kMain, .path = {kSpecial, "Insert page last modified line"},
         .shortcut = "Alt+F6",
         .texts = {"<HR>\r", "<NOTE> Page last modified at - {date} on {time} By : {user} </NOTE><BR>\r", "<HR>\r"}},
        {.id = "Processmacrosindocument1", .menu = kMain, .path = {kSpecial, "Process macro's in document"},
         .shortcut = "Alt+1", .kind = K::Code},
        {.id = "Showuserdefinedtags1", .menu = kMain, .path = {kSpecial, "Show userdefined tags"},
         .shortcut = "Alt+F1", .kind = K::Code},
        {.id = "Insertstampinformation1", .menu = kMain, .path = {kSpecial, "Insert stamp information"},
         .shortcut = "Ctrl+Ins", .kind = K::Code},
        {.id = "Urlmanager1", .menu = kMain, .path = {kSpecial, "Url manager"}, .shortcut = "Ctrl+Alt+U",
         .kind = K::ShowForm, .form = "TForm42"},
        {.id = "Inserttextfile1", .menu = kMain, .path = {kSpecial, "Insert textfile"}, .shortcut = "Alt+F2",
         .kind = K::ShowForm, .form = "TForm17"},
        {.id = "Createhtmltemplate1", .menu = kMain, .path = {kSpecial, "Create html template"},
         .shortcut = "Alt+F5", .kind = K::ShowForm, .form = "TForm18"},
        {.id = "Insertuserdefinedtags1", .menu = kMain, .path = {kSpecial, "Insert userdefined tags"},
         .shortcut = "Ctrl+F1", .kind = K::ShowForm, .form = "TForm13"},
        {.id = "EditMacros1", .menu = kMain, .path = {kSpecial, "Edit Macro's"}, .shortcut = "Alt+F8",
         .kind = K::ShowForm, .form = "TForm32"},
        // The image mapper shows the main window's warning first (editor/image_mapper_command.cpp).
        {.id = "Imagemapper1", .menu = kMain, .path = {kSpecial, "Image mapper"}, .shortcut = "Shift+F10",
         .kind = K::Code},
        {.id = "SpeedButton10", .hint = "Invoke image mapper", .kind = K::Code},
        {.id = "Editmapfiles1", .menu = kMain, .path = {kSpecial, "Edit map files"}, .shortcut = "Ctrl+F11",
         .kind = K::ShowForm, .form = "TForm41"},
        {.id = "Viewgiffiles1", .menu = kMain, .path = {kSpecial, "Image browsers", "View gif files"},
         .shortcut = "Shift+Alt+F1", .kind = K::ShowForm, .form = "TForm39"},
        {.id = "SpeedButton4", .hint = "View gif file(s)", .kind = K::ShowForm, .form = "TForm39"},
        {.id = "Viewbitmaps1", .menu = kMain, .path = {kSpecial, "Image browsers", "View bitmaps"},
         .shortcut = "Shift+Alt+F2", .kind = K::ShowForm, .form = "TForm40"},
        {.id = "Viewavifiles1", .menu = kMain, .path = {kSpecial, "Image browsers", "View avi files"},
         .shortcut = "Shift+Alt+F3", .kind = K::ShowForm, .form = "TForm45"},

        // "&Wizards" and the buttons that open the same wizards.
        {.id = "Thumbnailwizard1", .menu = kMain, .path = {"&Wizards", "Thumbnail wizard"}, .shortcut = "Alt+T",
         .kind = K::ShowForm, .form = "TForm43"},
        {.id = "Mailformwizard1", .menu = kMain, .path = {"&Wizards", "Mail form wizard"}, .shortcut = "Alt+M",
         .kind = K::ShowForm, .form = "TForm2"},
        {.id = "Indexpagewizard1", .menu = kMain, .path = {"&Wizards", "Index page wizard"}, .shortcut = "Alt+I",
         .kind = K::ShowForm, .form = "Tindexwizard"},
        {.id = "Guestbookform1", .menu = kMain, .path = {"&Wizards", "Guestbook form"}, .shortcut = "Alt+G",
         .kind = K::ShowForm, .form = "TGuestform"},
        {.id = "SpeedButton17", .hint = "Start mail wizard", .kind = K::ShowForm, .form = "TForm2"},
        {.id = "SpeedButton24", .hint = "Start index page wizard", .kind = K::ShowForm, .form = "Tindexwizard"},
        {.id = "SpeedButton7", .hint = "Add user defined tags", .kind = K::ShowForm, .form = "Tindexwizard"},
        {.id = "SpeedButton23", .hint = "Start guestbook wizard", .kind = K::ShowForm, .form = "TGuestform"},

        // The windows opened from "Document ", "&Options" and "&Help".
        {.id = "Viewstatusofwindows1", .menu = kMain, .path = {"Document ", "View status of windows"},
         .kind = K::ShowForm, .form = "Twinstatus"},
        {.id = "Setupquillstead1", .menu = kMain, .path = {"&Options", "Setup quillstead "}, .shortcut = "Alt+F9",
         .kind = K::ShowForm, .form = "TForm20"},
        {.id = "SpeedButton14", .hint = "Configure quillstead|", .kind = K::ShowForm, .form = "TForm20"},
        {.id = "Createbugreport1", .menu = kMain, .path = {"&Options", "Create bugreport"}, .kind = K::ShowForm,
         .form = "TForm46"},
        {.id = "Placingyourpageoninternet1", .menu = kMain, .path = {"&Help", "&Placing your page on internet"},
         .kind = K::ShowForm, .form = "TForm4"},
        {.id = "About1", .menu = kMain, .path = {"&Help", "&About"}, .shortcut = "Alt+A", .kind = K::ShowForm,
         .form = "TForm31"},

        // The document context menu.
        {.id = "Insertcurrenttimedate1", .menu = kPopup1, .path = {"Insert current time && date"},
         .texts = {"{time} - {date}"}},
        {.id = "Processmacros1", .menu = kPopup1, .path = {"Process macro's"}, .kind = K::Code},
        {.id = "Insertexternallink1", .menu = kPopup1, .path = {"Insert external link"}, .kind = K::ShowForm,
         .form = "TForm11"},
    };
    // The heading menu: start tags in the first column, end tags in the second.
    for (const char *prefix : {"<H", "</H"}) {
        // The prefix length tells the two kinds apart: the opening prefix has two characters and
        // gives suffix 1, the closing one has three and gives suffix 2.
        const QString suffix = QLatin1String(prefix).size() == 2 ? "1" : "2";
        // The level loop is the inner one, so all six start tags are appended before the first end
        // tag. Swapping the loops would alternate start and end tags.
        for (int level = 1; level <= 6; ++level) {
            // One string serves as both the menu caption and the inserted text, so what the menu
            // shows is exactly what the page receives.
            const QString caption = QLatin1String(prefix) + QString::number(level) + u'>';
            // The id is H, then the level, then the suffix: level 3 gives H31 for the start tag
            // and H32 for the end tag.
            t.append({.id = "H" + QString::number(level) + suffix, .menu = kPopup2, .path = {caption},
                      .texts = {caption}});
        }
    }
    // Appending may move the rows in memory, so no pointer to a row may be taken before this
    // point; findTagCommand takes its pointers from the finished table.
    return t;
}

}  // namespace

// Gives every caller the same list, so row addresses stay valid until the program's static objects
// are destroyed. Do not call it while static objects of another source file are being initialised:
// the caption constants above might not be constructed yet.
const QList<TagCommand> &tagCommands()
{
    // The language guarantees that a local static is initialised once, even when several threads
    // make the first call together. The const keeps callers from changing or detaching the list,
    // which would invalidate the pointers held by the id index.
    static const QList<TagCommand> table = buildTable();
    return table;
}

// Looks a row up by its exact id, case included, and returns null for an unknown id, so callers
// must test the result. The row belongs to the table and must not be deleted.
const TagCommand *findTagCommand(const QString &id)
{
    // Built on the first lookup. Its initialiser calls tagCommands, so the table is complete
    // before the index and, as statics are destroyed in reverse order, also outlives it.
    static const QHash<QString, const TagCommand *> byId = [] {
        QHash<QString, const TagCommand *> map;
        // The loop variable must stay a reference: with a copy, the address stored below would
        // point at an object that is gone after each pass. A duplicate id would not be reported,
        // as insert replaces the earlier entry and the later row wins.
        for (const TagCommand &c : tagCommands())
            map.insert(c.id, &c);
        return map;
    }();
    return byId.value(id, nullptr);
}

namespace {

// Calls `literal(from, to)` for the text between placeholders and `placeholder(name)` for each.
template <typename Literal, typename Placeholder>
void scanTemplate(const QString &text, Literal literal, Placeholder placeholder)
{
    // Matching is exact, so {Date} or {date } is left as ordinary text. A name added here also
    // needs a branch in expandTagText; without one it would fall through to the answers, where
    // toInt gives 0 and the lookup at -1 yields an empty text.
    static const QSet<QString> kNamed = {"date", "time", "user", "version"};
    // Start of the literal stretch not yet reported. It moves only past a recognised placeholder,
    // so characters skipped by the loop stay part of that stretch.
    qsizetype from = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // close is -1 both for a character that is not an opening brace and for a brace that is
        // never closed, so one test below covers both cases. The search starts behind the brace
        // and finds the nearest closing one.
        const qsizetype close = text.at(i) == u'{' ? text.indexOf(u'}', i + 1) : -1;
        if (close < 0) {
            ++i;
            continue;
        }
        // Takes what lies between the braces, without them. An empty pair gives an empty name,
        // which the size test below rejects before at(0) could read past its end.
        const QString name = text.mid(i + 1, close - i - 1);
        // One digit from 1 to 9 only: {0} and {10} are ordinary text, so a row can use at most
        // nine answers.
        const bool digit = name.size() == 1 && name.at(0) >= u'1' && name.at(0) <= u'9';
        if (!digit && !kNamed.contains(name)) {
            // Advance by one character and not past the closing brace, since a real placeholder
            // may start inside the rejected stretch. In "{a {1}" the first brace yields the name
            // "a {1", which is no placeholder, and the scan then still finds {1}.
            ++i;
            continue;
        }
        // Report the text before the placeholder first, so the callbacks run in the order of the
        // template. The range excludes its end and may be empty, as it is for a template that
        // begins with a placeholder.
        literal(from, i);
        placeholder(name);
        // Both positions jump behind the closing brace. For " COLSPAN={1} " the brace is at 9 and
        // close is 11: literal(0, 9) runs, then the placeholder "1", and both positions become 12.
        i = from = close + 1;
    }
    // The rest after the last placeholder, or the whole text if there was none. In the COLSPAN
    // example this is literal(12, 13), the final space.
    literal(from, text.size());
}

}  // namespace

// Fills one template in a single pass. Inserted values are not scanned again, so an answer that
// itself contains {2} or {date} appears in the page as typed. Values go in unchanged, without
// quoting or HTML escaping; quotation marks around a placeholder come from the template.
QString expandTagText(const QString &text, const TagValues &values)
{
    QString out;
    // Both callbacks append to the same string, so the result is right only because scanTemplate
    // calls them strictly from left to right. The view avoids a temporary string for each literal
    // stretch.
    scanTemplate(
        text, [&](qsizetype from, qsizetype to) { out += QStringView(text).mid(from, to - from); },
        [&](const QString &name) {
            // The names tested here are those in kNamed. What remains is a digit: {1} reads answer
            // 0, and a digit beyond the answers given yields an empty text, because value()
            // returns a default for an index out of range.
            if (name == QLatin1String("date"))
                out += values.date;
            else if (name == QLatin1String("time"))
                out += values.time;
            else if (name == QLatin1String("user"))
                out += values.user;
            else if (name == QLatin1String("version"))
                out += values.version;
            else
                out += values.answers.value(name.toInt() - 1);
        });
    return out;
}

// Lists the names without braces, in order of appearance and with repeats kept, so "{date} {time}"
// gives date and time. It uses the same scanner as the expansion, so braces that would stay in the
// page are not listed.
QStringList tagPlaceholders(const QString &text)
{
    QStringList names;
    // Literal stretches are of no interest here, hence the empty first callback.
    scanTemplate(text, [](qsizetype, qsizetype) {}, [&](const QString &name) { names.append(name); });
    return names;
}

// Decides which claims may bind their key: the first claim of a key wins and later ones are
// refused. The result has one entry per claim in the same order, so callers can match the two
// lists by index. For the claims "Ctrl+B", an empty shortcut and "ctrl + b" it returns true,
// false, false.
QList<bool> resolveShortcuts(const QList<ShortcutClaim> &claims)
{
    QList<bool> bound;
    // Holds the normalised keys granted so far. It starts empty on every call, so claims compete
    // only with others in the same list; to settle clashes between two sources, pass them
    // together, with the preferred one first.
    QSet<QString> taken;
    for (const ShortcutClaim &claim : claims) {
        // Compare keys, not spellings: "ctrl + b" and "Ctrl+B" are one key.
        const QString key = QString(claim.shortcut).remove(u' ').toLower();
        // An empty shortcut is refused and is also never recorded, so rows without a key do not
        // affect one another. Apart from spaces and letter case the text is compared as written,
        // including the order of its modifiers.
        const bool first = !key.isEmpty() && !taken.contains(key);
        if (first)
            taken.insert(key);
        // Runs for refused claims as well; skipping them would shift every later answer to the
        // wrong claim.
        bound.append(first);
    }
    return bound;
}

}  // namespace quillst
