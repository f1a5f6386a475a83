import { createSystem, defineConfig, defineRecipe, defineSlotRecipe } from "@chakra-ui/react";
import { dialogAnatomy } from "@chakra-ui/react/anatomy";
import { defaultBaseConfig } from "@chakra-ui/react/preset-base";
import {
  animationStyles,
  breakpoints,
  cssVarsPrefix,
  cssVarsRoot,
  globalCss,
  keyframes,
  layerStyles,
  semanticTokens,
  textStyles,
  tokens,
} from "@chakra-ui/react/theme";
import { registerInterFont } from "../ui/helpers/interFont";
import { CHAKRA_RECIPES, CHAKRA_SLOT_RECIPES } from "./themeRecipes";

const buttonRecipe = defineRecipe({
  base: {
    padding: 8,
    fontSize: 18,
    fontWeight: 600,
    borderRadius: 10,
    letterSpacing: 0.75,
    position: "relative",
  },
  variants: {
    visual: {
      default: {},
      solid: { bg: "surface.solid", color: "surface.contrast" },
      subtle: { bg: "white", color: "surface.fg", borderWidth: "1px", borderColor: "surface.border" },
    },
  },
  defaultVariants: { visual: "default", colorPalette: "primary" } as Record<string, string>,
});

const spinnerRecipe = defineRecipe({
  base: { color: "gray.400", width: 10, height: 10 },
});

const dialogRecipe = defineSlotRecipe({
  slots: dialogAnatomy.keys(),
  base: {
    content: { borderWidth: "1px", borderRadius: "xl", boxShadow: "lg" },
    header: { fontWeight: "bold" },
  },
  variants: {
    visual: {
      default: {},
      solid: {
        content: { bg: "colorPalette.500", color: "colorPalette.contrast", borderColor: "colorPalette.600" },
      },
    },
  },
  defaultVariants: { visual: "default", colorPalette: "primary" } as Record<string, string>,
});

const palette = (steps: Record<string, string>) => Object.fromEntries(Object.entries(steps).map(([step, value]) => [step, { value }]));

registerInterFont();

const config = defineConfig({
  globalCss: {
    html: { fontFamily: "Inter, serif", colorPalette: "primary" },
    // The on-screen keyboard's class: the page scrolls clear of the 18rem panel while it is open.
    "#root.pb-72": { paddingBottom: "18rem" },
    "html:has(#root.pb-72), html:has(#root.pb-72) *": { scrollPaddingBottom: "18rem" },
    // A window-sized frame (a wizard, a dialog's content) gives up the room itself, so its footer
    // stands above the keyboard and the box scrolling inside it needs no room of its own.
    "#root.pb-72 [data-keyboard-room]": { paddingBottom: "18rem" },
    "html:has(#root.pb-72) :is([data-keyboard-room], [data-keyboard-open]) *": { scrollPaddingBottom: "0" },
  },
  theme: {
    tokens: {
      // A truncated or clamped text's line: tall enough that the clipped box keeps the marks over
      // its capitals, which the kit's tighter line heights cut.
      lineHeights: { clipped: { value: 1.25 } },
      colors: {
        primary: palette({
          50: "#e4edf9",
          100: "#c2d1ec",
          200: "#8ca9d2",
          300: "#6A78D1",
          400: "#466c9f",
          500: "#3958A8",
          600: "#324D94",
          700: "#2b3e7a",
          800: "#2C3C64",
          900: "#1d2a3f",
        }),
        red: palette({
          50: "#fdf3f3",
          100: "#fce4e4",
          200: "#fbcdcd",
          300: "#f7aaaa",
          400: "#f07a79",
          500: "#e23d3c",
          600: "#d13231",
          700: "#b02625",
          800: "#912423",
          900: "#792423",
          950: "#410e0e",
        }),
        green: palette({
          50: "#f1fcf5",
          100: "#defaea",
          200: "#bff3d5",
          300: "#8de8b5",
          400: "#54d48d",
          500: "#2dba6c",
          600: "#22a45c",
          700: "#1c7946",
          800: "#1b603a",
          900: "#184f32",
          950: "#082b19",
        }),
      },
    },
    semanticTokens: {
      colors: {
        primary: {
          contrast: { value: "white" },
          solid: { value: "{colors.primary.500}" },
          fg: { value: "{colors.primary.700}" },
          subtle: { value: "{colors.primary.50}" },
          muted: { value: "{colors.primary.100}" },
          emphasized: { value: "{colors.primary.300}" },
          focusRing: { value: "{colors.primary.500}" },
        },
        secondary: {
          fg: { value: "black" },
          muted: { value: "{colors.gray.400}" },
          subtle: { value: "white" },
        },
        // Tokens the button variants name: the primary palette's own values.
        surface: {
          solid: { value: "{colors.primary.500}" },
          contrast: { value: "white" },
          fg: { value: "{colors.primary.700}" },
          border: { value: "{colors.primary.300}" },
        },
      },
    },
    recipes: { button: buttonRecipe, spinner: spinnerRecipe },
    slotRecipes: { dialog: dialogRecipe },
  },
});

// Chakra's own theme with only the recipes of the components the page draws: the library's
// ready-made system (every recipe, built at import) is never loaded.
const chakraTheme = defineConfig({
  preflight: true,
  cssVarsPrefix,
  cssVarsRoot,
  globalCss,
  theme: {
    breakpoints,
    keyframes,
    tokens,
    semanticTokens,
    recipes: CHAKRA_RECIPES,
    slotRecipes: CHAKRA_SLOT_RECIPES,
    textStyles,
    layerStyles,
    animationStyles,
  },
});

// One merge of the three configurations: createSystem merges what it is given, so merging first cloned the theme twice.
export const APP_THEME = createSystem(defaultBaseConfig, chakraTheme, config);
