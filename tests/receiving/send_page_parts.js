// The parts of the send page that its tests run under node: the script, and the table of catalogues
// that the build fills ("{}" in the page as written).
"use strict";
const fs = require("fs");

module.exports = function readPage(path) {
  const html = fs.readFileSync(path, "utf8");
  const scriptAt = html.indexOf("<script nonce");
  const tableAt = html.indexOf('<script type="application/json" id="catalogues"');
  return {
    script: html.slice(html.indexOf(">", scriptAt) + 1, html.indexOf("</script>", scriptAt)),
    table: html.slice(html.indexOf(">", tableAt) + 1, html.indexOf("</script>", tableAt)),
  };
};
