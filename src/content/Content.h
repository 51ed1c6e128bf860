/// Makes every prepared object and pool known to the running application.
#pragma once

namespace ragtag {

void RegisterContent();

}  // namespace ragtag
