import { ArrowBigDownDash, ArrowBigUpDash, Delete, Space } from "lucide-react";
import { renderToStaticMarkup } from "react-dom/server";

/** What the function keys show; the icons are turned into markup once, when this module loads. */
export const KEYBOARD_KEY_CAPTIONS: Record<string, string> = {
  "{abc}": "ABC",
  "{numchars}": "123",
  "{chars}": "#+=",
  "{close}": "Fechar",
  "{ent}": "Enter",
  "{clear}": "Limpar",
  "{space}": renderToStaticMarkup(<Space width={700} />),
  "{backspace}": renderToStaticMarkup(<Delete />),
  "{uppercase}": renderToStaticMarkup(<ArrowBigUpDash fill="black" />),
  "{lowercase}": renderToStaticMarkup(<ArrowBigDownDash fill="black" />),
};
