import { Button } from "@chakra-ui/react";
import { Globe } from "lucide-react";
import { lazy, Suspense, useState } from "react";
import { currentLanguage } from "../../../app/i18n/t";
import { languageShortCode } from "./languages";
import { afterLaterCatalogues } from "../../../app/i18n/laterCatalogues";

// The menu and its positioning code load on the first press; the login screen shows the button alone.
const LanguageMenu = lazy(afterLaterCatalogues(() => import("./LanguageMenu").then((m) => ({ default: m.LanguageMenu }))));

/** The interface language of the kiosk: chosen here, stored, and applied by reloading the page. */
export function LanguageSelector() {
  const [menuWanted, setMenuWanted] = useState(false);
  const language = currentLanguage();
  const trigger = (
    <Button variant="outline" size="lg" data-testid="language-selector" onClick={menuWanted ? undefined : () => setMenuWanted(true)}>
      <Globe /> {languageShortCode(language)}
    </Button>
  );
  if (!menuWanted) return trigger;
  return (
    <Suspense fallback={trigger}>
      <LanguageMenu language={language} trigger={trigger} />
    </Suspense>
  );
}
