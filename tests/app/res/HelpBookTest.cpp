/*
 * Loads the built help book through wxWidgets' own help reader and checks its title, start page,
 * context ids, contents and index. Each test reads the book into a wxHtmlHelpData of its own, so
 * what the tests share is the library start-up and the archive handler, which the fixture sets up
 * once for the suite.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpdata.h>
#include <wx/init.h>

namespace {

const wxString kBook = wxString::FromUTF8(TURNORA_BIN_DIR "/Turnora.htb");

class HelpBook : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The library must be running before the handler is added. wxFileSystem owns the handler and
    // frees it at the library's shut-down, which deleting this object sets off. The book is an
    // archive, so reading pages inside it needs that handler.
    s_init = new wxInitializer;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  }
  static void TearDownTestSuite() {
    delete s_init;
    s_init = nullptr;
  }
  static wxInitializer* s_init;
};
wxInitializer* HelpBook::s_init = nullptr;

TEST_F(HelpBook, LoadsWithTitleAndDefaultTopic) {
  wxHtmlHelpData data;
  ASSERT_TRUE(data.AddBook(kBook));
  ASSERT_EQ(data.GetBookRecArray().size(), 1u);
  const wxHtmlBookRecord& book = data.GetBookRecArray()[0];
  EXPECT_EQ(book.GetTitle(), "Turnora-Hilfe");
  EXPECT_EQ(book.GetStart(), "index.html");
}

TEST_F(HelpBook, ContextIdsReachTheirPages) {
  wxHtmlHelpData data;
  ASSERT_TRUE(data.AddBook(kBook));
  // Context ids are 0x20000 + the resource number of the frame or dialog.
  const struct {
    int resource;
    const char* page;
  } cases[] = {
      {128, "index.html"},         {129, "planansicht.html"},     {130, "grunddaten.html"},
      {131, "schichtbedarf.html"}, {132, "vorbelegung.html"},     {133, "kriterien.html"},
      {138, "feiertage.html"},     {139, "schichtkalender.html"}, {155, "kriterien.html#vorgaben"},
      {165, "freibring.html"},
  };
  for (const auto& c : cases) {
    const wxString url = data.FindPageById(0x20000 + c.resource);
    // The separator before the name makes the whole file name count: a URL ending in
    // "/xindex.html" does not pass for "index.html". A page at the archive's root follows the
    // colon of the archive prefix instead of a slash.
    EXPECT_TRUE(url.EndsWith(wxString("/") + c.page) || url.EndsWith(wxString(":") + c.page))
        << c.resource << ": " << url.utf8_str().data();
  }
  EXPECT_TRUE(data.FindPageById(0x20000 + 999).empty());
}

TEST_F(HelpBook, ContentsTitlesKeepUmlauts) {
  wxHtmlHelpData data;
  ASSERT_TRUE(data.AddBook(kBook));
  bool found = false;
  const wxHtmlHelpDataItems& contents = data.GetContentsArray();
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (contents[i].name == wxString::FromUTF8("Turnora im Überblick")) found = true;
  }
  EXPECT_TRUE(found);
  EXPECT_GT(data.GetIndexArray().size(), 20u);
}

TEST_F(HelpBook, EveryContentsPageIsInTheBook) {
  wxHtmlHelpData data;
  ASSERT_TRUE(data.AddBook(kBook));
  wxFileSystem fs;
  const wxHtmlHelpDataItems& contents = data.GetContentsArray();
  EXPECT_GT(contents.size(), 20u);
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const wxHtmlHelpDataItem& item = contents[i];
    if (item.level == 0) continue;  // the book itself
    // The anchor is cut off because the check is for the file: "kriterien.html#vorgaben" is opened
    // as "kriterien.html". A path without "#" stays whole.
    wxString page = item.GetFullPath().BeforeFirst('#');
    std::unique_ptr<wxFSFile> f(fs.OpenFile(page));
    EXPECT_TRUE(f) << page.utf8_str().data();
  }
}

}  // namespace
