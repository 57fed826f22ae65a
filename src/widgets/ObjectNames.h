/*
 * Holds, as compile-time character arrays, the texts that become the objectName of windows,
 * controls and previews. Outside the prefixes and the ComboTab array a constant's identifier
 * equals its text, and as a namespace cannot hold one identifier twice, two such names cannot
 * coincide unnoticed. Code that makes a control passes the constant on, as printGrid does with
 * ListingPreview, and a search by the same constant finds it. A misspelt constant stops the build,
 * while a misspelt literal would just find nothing. The texts are plain ASCII, which suits
 * addGroupBox reading its name as Latin-1.
 */
#pragma once

// The names the windows give their controls (objectName): tests and accessibility find the
// controls by them, so they stay exactly as they are. Every static name is written here once.
namespace ObjectNames {

// The main window.
inline constexpr char FormDefault[] = "FormDefault";
inline constexpr char LMDPanelFill1[] = "LMDPanelFill1";
inline constexpr char LMDPanelFill2[] = "LMDPanelFill2";
inline constexpr char RadZaznamy[] = "RadZaznamy";
inline constexpr char RadKontakty[] = "RadKontakty";
// StatusPanelPrefix starts with the same letters: a search for names beginning with "Status" meets
// this one and the numbered panels alike.
inline constexpr char Status[] = "Status";
inline constexpr char LabInf[] = "LabInf";
inline constexpr char ADOQuery[] = "ADOQuery";
inline constexpr char ADOmat[] = "ADOmat";
inline constexpr char ADOkon[] = "ADOkon";
inline constexpr char Panel1[] = "Panel1";
inline constexpr char Panel2[] = "Panel2";
// Starts with the text of KindBoxPrefix, as GroupSekce, GroupMat and others do: only a number
// right after "Group", as in "Group3", marks a name made from that prefix.
inline constexpr char GroupSoucty[] = "GroupSoucty";
inline constexpr char ImgSouc[] = "ImgSouc";
inline constexpr char ButSoucty[] = "ButSoucty";
inline constexpr char ImgSoucVse[] = "ImgSoucVse";
inline constexpr char ButSoucVse[] = "ButSoucVse";
inline constexpr char ImgExit[] = "ImgExit";
inline constexpr char ImgZal[] = "ImgZal";
inline constexpr char GroupSekce[] = "GroupSekce";
inline constexpr char ImgInf[] = "ImgInf";

// The window "Zálohy".
inline constexpr char FormZalohy[] = "FormZalohy";
inline constexpr char ListZal[] = "ListZal";
inline constexpr char ButObnovit[] = "ButObnovit";
inline constexpr char ButZalohovat[] = "ButZalohovat";
inline constexpr char ButVysypat[] = "ButVysypat";
inline constexpr char ButDruheMisto[] = "ButDruheMisto";
inline constexpr char ButZavrit[] = "ButZavrit";

// The contacts' entry.
inline constexpr char ContactEntry[] = "ContactEntry";
inline constexpr char ImgKonSmaz[] = "ImgKonSmaz";
inline constexpr char ImgKonUp[] = "ImgKonUp";
inline constexpr char LMDGroupBox5[] = "LMDGroupBox5";
inline constexpr char EditPrij[] = "EditPrij";
inline constexpr char EditJmen[] = "EditJmen";
inline constexpr char EditAdres[] = "EditAdres";
inline constexpr char EditMail[] = "EditMail";
inline constexpr char EditMob[] = "EditMob";
inline constexpr char EditTel[] = "EditTel";
inline constexpr char ImgKonPrid[] = "ImgKonPrid";
inline constexpr char ButKonPrid[] = "ButKonPrid";
inline constexpr char ImgKup[] = "ImgKup";
// The numbering runs on into the contacts section, which has Label7, so a new label here cannot
// take the next number.
inline constexpr char Label1[] = "Label1";
inline constexpr char Label2[] = "Label2";
inline constexpr char Label3[] = "Label3";
inline constexpr char Label4[] = "Label4";
inline constexpr char Label5[] = "Label5";
inline constexpr char Label6[] = "Label6";

// The contacts section.
inline constexpr char ContactsSection[] = "ContactsSection";
inline constexpr char GridKon[] = "GridKon";
inline constexpr char Label7[] = "Label7";
inline constexpr char ContactsPreview[] = "ContactsPreview";
// The numbers of these boxes follow no order: 5 in the contacts' entry, 2 here, 1 in the material.
inline constexpr char LMDGroupBox2[] = "LMDGroupBox2";
inline constexpr char ImgTisk[] = "ImgTisk";
inline constexpr char GroupKonHled[] = "GroupKonHled";
// The six endings from here to RadTel are those of the entry's EditPrij to EditTel, in the same
// order.
inline constexpr char RadPrij[] = "RadPrij";
inline constexpr char RadJmen[] = "RadJmen";
inline constexpr char RadAdres[] = "RadAdres";
inline constexpr char RadMail[] = "RadMail";
inline constexpr char RadMob[] = "RadMob";
inline constexpr char RadTel[] = "RadTel";
inline constexpr char EditHledat[] = "EditHledat";

// The kinds dialog.
inline constexpr char FormDruh[] = "FormDruh";
inline constexpr char LMDLabel2[] = "LMDLabel2";
inline constexpr char EditDruh[] = "EditDruh";
inline constexpr char ListDruh[] = "ListDruh";
inline constexpr char ImgPrid[] = "ImgPrid";
// The records' entry has ButPridat, which starts with this whole name: a search by prefix meets
// both, one by the exact name does not.
inline constexpr char ButPrid[] = "ButPrid";
inline constexpr char ImgOdstr[] = "ImgOdstr";
inline constexpr char ButOdstr[] = "ButOdstr";
inline constexpr char ImgZav[] = "ImgZav";
inline constexpr char ButZav[] = "ButZav";

// The material.
inline constexpr char MaterialSection[] = "MaterialSection";
inline constexpr char GridMat[] = "GridMat";
inline constexpr char GroupMat[] = "GroupMat";
inline constexpr char ImgMsmaz[] = "ImgMsmaz";
inline constexpr char LMDGroupBox1[] = "LMDGroupBox1";
// Capitals differ within this group: a small d here, a large one in EditMDruh. Object names are
// compared with case, so "EditMdruh" would find nothing.
inline constexpr char RadMdruh[] = "RadMdruh";
inline constexpr char RadMcena[] = "RadMcena";
inline constexpr char RadMpoz[] = "RadMpoz";
inline constexpr char EditMHled[] = "EditMHled";
inline constexpr char GroupMprid[] = "GroupMprid";
inline constexpr char EditMDruh[] = "EditMDruh";
inline constexpr char EditMcena[] = "EditMcena";
inline constexpr char EditMpoz[] = "EditMpoz";
inline constexpr char ImgMpridat[] = "ImgMpridat";
inline constexpr char ButMpridat[] = "ButMpridat";

// The records' entry.
inline constexpr char RecordEntry[] = "RecordEntry";
inline constexpr char GroupPridat[] = "GroupPridat";
inline constexpr char EditDatum[] = "EditDatum";
inline constexpr char EditKs[] = "EditKs";
inline constexpr char EditCena[] = "EditCena";
inline constexpr char EditCelkem[] = "EditCelkem";
inline constexpr char EditKrouzek[] = "EditKrouzek";
inline constexpr char EditPoz[] = "EditPoz";
inline constexpr char ImgDat[] = "ImgDat";
inline constexpr char ImgPridat[] = "ImgPridat";
inline constexpr char ButPridat[] = "ButPridat";
inline constexpr char ImgPridatUp[] = "ImgPridatUp";
inline constexpr char ImgSmaz[] = "ImgSmaz";
inline constexpr char ImgUpra[] = "ImgUpra";

// The records' search.
inline constexpr char RecordSearch[] = "RecordSearch";
inline constexpr char GroupHledat[] = "GroupHledat";
inline constexpr char RadDatum[] = "RadDatum";
inline constexpr char RadKs[] = "RadKs";
inline constexpr char RadCena[] = "RadCena";
inline constexpr char RadCelkem[] = "RadCelkem";
inline constexpr char RadKrouzek[] = "RadKrouzek";
// Ends differently from the entry's EditPoz, while the five names above share their endings with
// EditDatum to EditKrouzek: swapping "Rad" for "Edit" does not work here.
inline constexpr char RadPoznam[] = "RadPoznam";
inline constexpr char EditZHled[] = "EditZHled";

// The records section.
inline constexpr char RecordsSection[] = "RecordsSection";
inline constexpr char ListTlacDruh[] = "ListTlacDruh";
inline constexpr char ComboRok[] = "ComboRok";
inline constexpr char ComboDruh[] = "ComboDruh";
inline constexpr char RadNakup[] = "RadNakup";
inline constexpr char RadProdej[] = "RadProdej";
inline constexpr char GridZaz[] = "GridZaz";
inline constexpr char GroupRok[] = "GroupRok";
inline constexpr char GroupZaz[] = "GroupZaz";
inline constexpr char ImgUpDruh[] = "ImgUpDruh";
inline constexpr char ButUpDruh[] = "ButUpDruh";
inline constexpr char GroupZobraz[] = "GroupZobraz";

// The dialog "Načíst tabulku": the column chosen for each field of a record (date, pieces, price,
// total, identification, note, kind, side), the rows and what will come in.
inline constexpr char FormTabulka[] = "FormTabulka";
// The entries stand in the order of the fields listed above: index 0 is the date's
// "ComboTabDatum", 5 the note's "ComboTabPoz", 7 the side's "ComboTabSekce". The length comes from
// the entries, so one put in the middle moves the index of those after it without an error.
inline constexpr const char* ComboTab[] = {"ComboTabDatum",  "ComboTabKs",      "ComboTabCena",
                                           "ComboTabCelkem", "ComboTabKrouzek", "ComboTabPoz",
                                           "ComboTabDruh",   "ComboTabSekce"};
inline constexpr char GridTabulka[] = "GridTabulka";
inline constexpr char LabTabStav[] = "LabTabStav";
inline constexpr char ButTabNacist[] = "ButTabNacist";

// The dialog of a merge: the records changed on both computers, side by side, and the choice
// of which stays.
inline constexpr char FormSlouceni[] = "FormSlouceni";
inline constexpr char GridSpory[] = "GridSpory";
inline constexpr char ButSloucit[] = "ButSloucit";

// The window "Vývoj podle let".
inline constexpr char FormVyvoj[] = "FormVyvoj";
inline constexpr char ListVyvoj[] = "ListVyvoj";
inline constexpr char ChartVyvoj[] = "ChartVyvoj";
inline constexpr char LabPozn[] = "LabPozn";

// The statistics window.
inline constexpr char FormSouc[] = "FormSouc";
inline constexpr char Timer1[] = "Timer1";
// Spelt with one t, as Scrol below is with one l: searches compare the text, so another spelling
// would be another name.
inline constexpr char PanBotom[] = "PanBotom";
inline constexpr char Scrol[] = "Scrol";
inline constexpr char ScrolArea[] = "ScrolArea";
inline constexpr char ComboLab[] = "ComboLab";
inline constexpr char ImgVyvoj[] = "ImgVyvoj";
inline constexpr char Zisk[] = "Zisk";
inline constexpr char Mater[] = "Mater";
inline constexpr char Vydaj[] = "Vydaj";
inline constexpr char Prijem[] = "Prijem";

// The print previews.
inline constexpr char ListingPreview[] = "ListingPreview";
// Shares its name with the class ReportPreview, so code that uses both keeps the ObjectNames::
// qualifier; a using-directive for this namespace could make the bare name ambiguous.
inline constexpr char ReportPreview[] = "ReportPreview";
inline constexpr char SaveAsPdf[] = "SaveAsPdf";

// The statistics window's labels and boxes whose names carry a kind's number or a year.
inline constexpr char KindBoxPrefix[] = "Group";
inline constexpr char KindCaptionPrefix[] = "LabX";
// The values of a kind box's five lines: pieces bought, expenses, pieces sold, income, profit.
inline constexpr char BoughtPiecesPrefix[] = "LabKK";
inline constexpr char ExpensesPrefix[] = "LabV";
inline constexpr char SoldPiecesPrefix[] = "LabPK";
// Also the start of SoldPiecesPrefix and of LabPozn: for number 3 the income is "LabP3" and the
// pieces sold "LabPK3". A search by this prefix must check that a digit follows.
inline constexpr char IncomePrefix[] = "LabP";
inline constexpr char ProfitPrefix[] = "LabZ";
// The status bar's panels, numbered from 0.
inline constexpr char StatusPanelPrefix[] = "StatusPanel";

} // namespace ObjectNames
