import { Box, Heading, Image, VStack, type StackProps } from "@chakra-ui/react";
import { CircleAlert, type LucideIcon } from "lucide-react";
import { isValidElement, type ComponentType, type ReactNode } from "react";
import { t } from "../../app/i18n/t";
import { Subtitle } from "./Subtitle";

export type TitleBlockVariant = "default" | "solid" | "contrast";

type Responsive = number | string | Record<string, number | string>;

interface VariantStyle {
  iconColor: string;
  strokeWidth: number;
  titleColor: string;
  subtitleColor: string;
  background: string;
}

/** Look of each variant; "contrast" sits on a coloured background (white on the palette). */
function variantStyle(variant: TitleBlockVariant): VariantStyle {
  switch (variant) {
    case "solid":
      return { iconColor: "colorPalette.500", strokeWidth: 1, titleColor: "colorPalette.500", subtitleColor: "gray.400", background: "transparent" };
    case "contrast":
      return { iconColor: "white", strokeWidth: 1, titleColor: "white", subtitleColor: "whiteAlpha.800", background: "colorPalette.500" };
    default:
      return { iconColor: "colorPalette.500", strokeWidth: 2, titleColor: "gray.900", subtitleColor: "gray.400", background: "transparent" };
  }
}

export interface TitleBlockProps extends Omit<StackProps, "title"> {
  /** An image name under "/img/", or an icon component. */
  icon?: string | LucideIcon | ComponentType<{ strokeWidth?: number; style?: object }>;
  animatedIcon?: ReactNode;
  title?: ReactNode;
  variant?: TitleBlockVariant;
  fontSize?: Responsive;
  iconSize?: Responsive;
  colorPalette?: string;
}

const DEFAULT_TITLE_SIZE = { base: "3xl", md: "5xl", lg: "6xl", xl: "4xl" };
const DEFAULT_ICON_SIZE = { base: 24, lg: 32, xl: "4.5rem" };

function Picture({
  icon,
  animatedIcon,
  iconSize,
  style,
}: {
  icon?: TitleBlockProps["icon"];
  animatedIcon?: ReactNode;
  iconSize: Responsive;
  style: VariantStyle;
}) {
  if (animatedIcon) return <>{animatedIcon}</>;
  if (!icon) return null;
  if (typeof icon === "string") return <Image src={`/img/${icon}`} alt="" width="300px" />;
  if (isValidElement(icon)) return <>{icon}</>;
  const Icon = icon as ComponentType<{ strokeWidth?: number; style?: object }>;
  return (
    <Box w={iconSize} h={iconSize} color={style.iconColor} data-testid="title-block-icon">
      <Icon strokeWidth={style.strokeWidth} style={{ width: "100%", height: "100%" }} />
    </Box>
  );
}

/** A centred picture, title and subtitle. */
export function TitleBlock({
  icon,
  animatedIcon,
  title,
  variant = "default",
  fontSize,
  iconSize = DEFAULT_ICON_SIZE,
  colorPalette,
  children,
  ...rest
}: TitleBlockProps) {
  const style = variantStyle(variant);
  return (
    <VStack gap={{ base: 7, lg: 10, xl: 5 }} px="16" bg={style.background} colorPalette={colorPalette} w="full" {...rest}>
      <Picture icon={icon} animatedIcon={animatedIcon} iconSize={iconSize} style={style} />
      {title !== undefined && title !== null && title !== "" ? (
        <Heading as="h1" fontWeight="normal" lineHeight="1" textAlign="center" color={style.titleColor} fontSize={fontSize ?? DEFAULT_TITLE_SIZE}>
          {title}
        </Heading>
      ) : null}
      {children !== undefined && children !== null && children !== "" ? (
        <Subtitle color={style.subtitleColor} data-testid="title-block-message">
          {children}
        </Subtitle>
      ) : null}
    </VStack>
  );
}

export function SuccessTitleBlock(props: TitleBlockProps) {
  return <TitleBlock colorPalette="green" variant="solid" {...props} />;
}

export function ErrorTitleBlock({ icon = CircleAlert, title, ...props }: TitleBlockProps) {
  return <TitleBlock colorPalette="red" variant="solid" icon={icon} title={title ?? t("error:title")} {...props} />;
}
